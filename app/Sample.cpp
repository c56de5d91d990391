#include "app/MainUnit.h"

void TMainForm::NSampleClick(QObject*) {}
