#include "app/MainUnit.h"

void TMainForm::AreaImageMouseDown(QObject*, TMouseButton, int, int) {}
void TMainForm::AreaImageMouseMove(QObject*, int, int) {}
void TMainForm::AreaImageMouseUp(QObject*, TMouseButton, int, int) {}
