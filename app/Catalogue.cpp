#include "app/MainUnit.h"

void TMainForm::LoadCatalogue() {}
void TMainForm::IntroClick(QObject*) {}
