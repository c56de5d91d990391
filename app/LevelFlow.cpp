#include "app/MainUnit.h"

void TMainForm::NNewGameClick(QObject*) {}
void TMainForm::StartLevel() {}
void TMainForm::LevelWon() {}
void TMainForm::NLoseClick(QObject*) {}
