#include "editor/EditorForm.h"

#include "desktop/BusyCursor.h"
#include "desktop/PlayerSets.h"
#include "editor/CropView.h"
#include "editor/EditorBoard.h"
#include "editor/EditorLook.h"
#include "editor/SetDocument.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace {

QString SetFilter() {
    return TEditorForm::tr("Наборы Тессарина (*.p_g)");
}

QString PictureFilter() {
    return TEditorForm::tr("Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;"
                           "Все файлы (*)");
}

QString RefusalText(const PhotoFit::EPhotoError& e) {
    switch (e.Reason()) {
    case PhotoFit::TRefusal::Unreadable:
        return TEditorForm::tr("это не картинка, или её формат не читается");
    case PhotoFit::TRefusal::Damaged:
        return TEditorForm::tr("файл картинки повреждён");
    case PhotoFit::TRefusal::TooLarge:
        return TEditorForm::tr("картинка слишком велика (больше %1 мегапикселей)")
            .arg(PhotoFit::MaxSourcePixels / 1'000'000);
    }
    return {};
}

// The crop of a preview for a frame given in source pixels, at the size.
QPixmap FramedPreview(const QImage& preview, QSize sourceSize, QRect frame, QSize size) {
    if (preview.isNull() || sourceSize.isEmpty() || frame.isEmpty())
        return {};
    const double s = double(preview.width()) / sourceSize.width();
    const QRect part = QRectF(frame.x() * s, frame.y() * s, frame.width() * s, frame.height() * s)
                           .toAlignedRect()
                           .intersected(preview.rect());
    return QPixmap::fromImage(
        preview.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QLabel* FramedLabel(QSize size) {
    auto* label = new QLabel;
    label->setFixedSize(size + QSize(2, 2));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TEditorForm::TEditorForm(QWidget* parent) : QMainWindow(parent), FDocument(new TSetDocument(this)) {
    setObjectName(QStringLiteral("EditorForm"));
    setWindowIcon(EditorIcon());
    setAcceptDrops(true);
    FTrial.SeedRandom(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    CreateActions();
    CreateMenus();

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(CreatePatternSide(), 0, Qt::AlignTop);
    FTabs = new QTabWidget;
    FTabs->setObjectName(QStringLiteral("Tabs"));
    FTabs->addTab(CreatePhotosTab(), tr("&Фотографии"));
    FTabs->addTab(CreateThumbnailTab(), tr("&Значок"));
    FTabs->addTab(CreateLevelsTab(), tr("&Уровни"));
    FTabs->addTab(CreateTrialTab(), tr("&Проба"));
    layout->addWidget(FTabs, 1);
    setCentralWidget(central);

    FStatusCells = new QLabel;
    FStatusPhotos = new QLabel;
    FStatusCell = new QLabel;
    FStatusCell->setMinimumWidth(110);
    statusBar()->addPermanentWidget(FStatusCell);
    statusBar()->addPermanentWidget(FStatusCells);
    statusBar()->addPermanentWidget(FStatusPhotos);

    connect(FDocument, &TSetDocument::PatternChanged, this, &TEditorForm::UpdatePattern);
    connect(FDocument, &TSetDocument::PhotosChanged, this, &TEditorForm::UpdatePhotos);
    connect(FDocument, &TSetDocument::PhotoFrameChanged, this, [this](int index) {
        if (index == CurrentPhoto())
            UpdatePhotoView();
        if (index == FDocument->ThumbnailPhotoIndex())
            UpdateThumbnail();
    });
    connect(FDocument, &TSetDocument::ThumbnailChanged, this, &TEditorForm::UpdateThumbnail);
    connect(FDocument, &TSetDocument::CountsChanged, this, &TEditorForm::UpdateCounts);
    connect(FDocument, &TSetDocument::ModifiedChanged, this, &TEditorForm::UpdateTitle);
    connect(FDocument, &TSetDocument::FileNameChanged, this, &TEditorForm::UpdateTitle);

    UpdatePattern();
    UpdatePhotos();
    UpdateThumbnail();
    UpdateTitle();
    statusBar()->showMessage(tr("Нарисуйте узор мышью и добавьте фотографии."));
}

TEditorForm::~TEditorForm() = default;

void TEditorForm::CreateActions() {
    const auto make = [this](QAction*& action, const char* name, const QString& text,
                             const QKeySequence& key, QStyle::StandardPixmap icon, auto handler) {
        action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        if (icon != QStyle::SP_CustomBase)
            action->setIcon(style()->standardIcon(icon));
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    const auto none = QStyle::SP_CustomBase;
    make(ANew, "ANew", tr("&Новый набор"), QKeySequence::New, QStyle::SP_FileIcon,
         [this] { NewSet(); });
    make(AOpen, "AOpen", tr("&Открыть…"), QKeySequence::Open, QStyle::SP_DialogOpenButton,
         [this] { OpenSet(); });
    make(ASave, "ASave", tr("&Сохранить"), QKeySequence::Save, QStyle::SP_DialogSaveButton,
         [this] { SaveSet(); });
    make(ASaveAs, "ASaveAs", tr("Сохранить &как…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         none, [this] { SaveSetAs(); });
    make(AAlternateKey, "AAlternateKey", tr("Шифровать &запасным ключом"), {}, none,
         [this](bool on) { FDocument->SetKeySelector(on ? 1 : 0); });
    AAlternateKey->setCheckable(true);
    AAlternateKey->setStatusTip(tr("Набор откроется в игре только с тем же ключом в "
                                   "TESSARIN_ALTERNATE_KEY"));
    make(AQuit, "AQuit", tr("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), none,
         [this] { close(); });

    make(AClearPattern, "AClearPattern", tr("&Очистить узор"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), QStyle::SP_DialogResetButton,
         [this] { FDocument->ClearPattern(); });
    make(AShiftLeft, "AShiftLeft", tr("Сдвинуть &влево"), QKeySequence(Qt::ALT | Qt::Key_Left),
         QStyle::SP_ArrowLeft, [this] { ShiftPattern(-1, 0); });
    make(AShiftRight, "AShiftRight", tr("Сдвинуть в&право"), QKeySequence(Qt::ALT | Qt::Key_Right),
         QStyle::SP_ArrowRight, [this] { ShiftPattern(1, 0); });
    make(AShiftUp, "AShiftUp", tr("Сдвинуть в&верх"), QKeySequence(Qt::ALT | Qt::Key_Up),
         QStyle::SP_ArrowUp, [this] { ShiftPattern(0, -1); });
    make(AShiftDown, "AShiftDown", tr("Сдвинуть в&низ"), QKeySequence(Qt::ALT | Qt::Key_Down),
         QStyle::SP_ArrowDown, [this] { ShiftPattern(0, 1); });

    make(AAddPhotos, "AAddPhotos", tr("&Добавить фотографии…"), QKeySequence(Qt::CTRL | Qt::Key_I),
         QStyle::SP_FileDialogNewFolder, [this] { AddPhotos(); });
    make(ARemovePhoto, "ARemovePhoto", tr("&Убрать фотографию"),
         QKeySequence(Qt::CTRL | Qt::Key_Delete), QStyle::SP_TrashIcon, [this] { RemovePhoto(); });
    make(APhotoUp, "APhotoUp", tr("&Раньше"), QKeySequence(Qt::CTRL | Qt::Key_Up),
         QStyle::SP_ArrowUp, [this] { MovePhoto(-1); });
    make(APhotoDown, "APhotoDown", tr("&Позже"), QKeySequence(Qt::CTRL | Qt::Key_Down),
         QStyle::SP_ArrowDown, [this] { MovePhoto(1); });
    make(AThumbnailPicture, "AThumbnailPicture", tr("Своя картинка &значка…"), {}, none,
         [this] { ChooseThumbnailPicture(); });
    make(AResetCounts, "AResetCounts", tr("Число частей &по умолчанию"), {}, none,
         [this] { FDocument->ResetFigureCounts(); });

    make(ADeal, "ADeal", tr("&Раздать уровень"), QKeySequence(Qt::Key_F5), QStyle::SP_BrowserReload,
         [this] { DealTrial(); });
    make(ASetFolder, "ASetFolder", tr("&Где лежат наборы"), {}, none, [this] { ShowSetFolder(); });
    make(AAbout, "AAbout", tr("&О программе"), {}, none, [this] { ShowAbout(); });
}

void TEditorForm::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    file->addActions({ANew, AOpen, ASave, ASaveAs});
    file->addSeparator();
    file->addAction(AAlternateKey);
    file->addSeparator();
    file->addAction(AQuit);
    QMenu* pattern = menuBar()->addMenu(tr("&Узор"));
    pattern->addAction(AClearPattern);
    pattern->addSeparator();
    pattern->addActions({AShiftLeft, AShiftRight, AShiftUp, AShiftDown});
    QMenu* photos = menuBar()->addMenu(tr("Фот&ографии"));
    photos->addActions({AAddPhotos, ARemovePhoto, APhotoUp, APhotoDown});
    photos->addSeparator();
    photos->addActions({AThumbnailPicture, AResetCounts});
    QMenu* trial = menuBar()->addMenu(tr("&Проба"));
    trial->addAction(ADeal);
    QMenu* help = menuBar()->addMenu(tr("&Справка"));
    help->addActions({ASetFolder, AAbout});

    QToolBar* tools = addToolBar(tr("Главная"));
    tools->setObjectName(QStringLiteral("MainToolBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addActions({ANew, AOpen, ASave});
    tools->addSeparator();
    tools->addActions({AAddPhotos, ARemovePhoto});
    tools->addSeparator();
    tools->addAction(ADeal);
}

QWidget* TEditorForm::CreatePatternSide() {
    auto* box = new QGroupBox(tr("Узор"));
    auto* layout = new QVBoxLayout(box);
    FPatternBoard = new TPatternBoard(FDocument);
    FPatternBoard->setObjectName(QStringLiteral("PatternBoard"));
    FPatternBoard->setToolTip(tr("Левая кнопка ставит клетки; начните с занятой клетки, "
                                 "чтобы стирать. Клетки по краям в узор не входят."));
    layout->addWidget(FPatternBoard);
    auto* row = new QHBoxLayout;
    for (QAction* a : {AClearPattern, AShiftLeft, AShiftRight, AShiftUp, AShiftDown}) {
        auto* button = new QToolButton;
        button->setDefaultAction(a);
        button->setToolButtonStyle(a == AClearPattern ? Qt::ToolButtonTextBesideIcon
                                                      : Qt::ToolButtonIconOnly);
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
    FPatternInfo = new QLabel;
    FPatternInfo->setObjectName(QStringLiteral("PatternInfo"));
    FPatternInfo->setWordWrap(true);
    FPatternInfo->setMinimumHeight(36);
    layout->addWidget(FPatternInfo);
    connect(FPatternBoard, &TPatternBoard::Hovered, this, [this](HPos cell) {
        FStatusCell->setText(HFigura::CellOutOfBoard(cell)
                                 ? QString()
                                 : tr("Клетка %1, %2").arg(cell.X).arg(cell.Y));
    });
    return box;
}

QWidget* TEditorForm::CreatePhotosTab() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    FPhotoList = new QListWidget;
    FPhotoList->setObjectName(QStringLiteral("PhotoList"));
    FPhotoList->setIconSize(QSize(40, 60));
    FPhotoList->setFixedWidth(190);
    left->addWidget(FPhotoList, 1);
    auto* buttons = new QHBoxLayout;
    for (QAction* a : {AAddPhotos, ARemovePhoto, APhotoUp, APhotoDown}) {
        auto* button = new QToolButton;
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    left->addLayout(buttons);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    FPhotoCrop = new TCropView;
    FPhotoCrop->setObjectName(QStringLiteral("PhotoCrop"));
    FPhotoCrop->setToolTip(tr("Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. "
                              "Стрелки двигают рамку, + и − меняют размер."));
    right->addWidget(FPhotoCrop, 1);
    auto* below = new QHBoxLayout;
    FPhotoInfo = new QLabel;
    FPhotoInfo->setWordWrap(true);
    FPhotoInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    below->addWidget(FPhotoInfo, 1);
    FPhotoResult = FramedLabel(PhotoFit::PhotoSize / 3);
    FPhotoResult->setToolTip(tr("Так кадр войдёт в набор (уменьшено втрое)"));
    below->addWidget(FPhotoResult);
    right->addLayout(below);
    layout->addLayout(right, 1);

    connect(FPhotoList, &QListWidget::currentRowChanged, this, [this] {
        UpdatePhotoView();
        UpdateCommands();
    });
    connect(FPhotoCrop, &TCropView::FrameChanged, this,
            [this](QRect frame) { FDocument->SetPhotoFrame(CurrentPhoto(), frame); });
    return page;
}

QWidget* TEditorForm::CreateThumbnailTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Картинка значка:")));
    FThumbnailSource = new QComboBox;
    FThumbnailSource->setObjectName(QStringLiteral("ThumbnailSource"));
    FThumbnailSource->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addWidget(FThumbnailSource, 1);
    auto* own = new QPushButton(tr("Своя картинка…"));
    connect(own, &QPushButton::clicked, AThumbnailPicture, &QAction::trigger);
    top->addWidget(own);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    FThumbnailCrop = new TCropView;
    FThumbnailCrop->setObjectName(QStringLiteral("ThumbnailCrop"));
    middle->addWidget(FThumbnailCrop, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("В каталоге игры:")));
    FThumbnailResult = FramedLabel(PhotoFit::ThumbnailSize);
    side->addWidget(FThumbnailResult);
    FThumbnailInfo = new QLabel;
    FThumbnailInfo->setWordWrap(true);
    FThumbnailInfo->setFixedWidth(145);
    side->addWidget(FThumbnailInfo);
    side->addStretch();
    middle->addLayout(side);
    layout->addLayout(middle, 1);

    connect(FThumbnailSource, &QComboBox::activated, this, [this](int index) {
        const int photo = FThumbnailSource->itemData(index).toInt();
        if (photo >= 0)
            FDocument->SetThumbnailPhoto(photo);
    });
    connect(FThumbnailCrop, &TCropView::FrameChanged, FDocument, &TSetDocument::SetThumbnailFrame);
    return page;
}

QWidget* TEditorForm::CreateLevelsTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* note = new QLabel(tr("Каждая фотография — уровень. Первая показана с начала набора, "
                               "победа на уровне открывает следующую. Чем больше частей, тем "
                               "труднее уровень."));
    note->setWordWrap(true);
    layout->addWidget(note);
    FLevelTable = new QTableWidget(0, 3);
    FLevelTable->setObjectName(QStringLiteral("LevelTable"));
    FLevelTable->setHorizontalHeaderLabels({tr("Уровень"), tr("Победа открывает"), tr("Частей")});
    FLevelTable->verticalHeader()->hide();
    FLevelTable->setSelectionMode(QAbstractItemView::NoSelection);
    FLevelTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLevelTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(FLevelTable, 1);
    auto* row = new QHBoxLayout;
    auto* reset = new QPushButton(AResetCounts->text().remove(QLatin1Char('&')));
    connect(reset, &QPushButton::clicked, AResetCounts, &QAction::trigger);
    row->addWidget(reset);
    row->addStretch();
    layout->addLayout(row);
    return page;
}

QWidget* TEditorForm::CreateTrialTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Уровень:")));
    FTrialLevel = new QComboBox;
    FTrialLevel->setObjectName(QStringLiteral("TrialLevel"));
    FTrialLevel->setMinimumWidth(160);
    row->addWidget(FTrialLevel);
    auto* deal = new QToolButton;
    deal->setDefaultAction(ADeal);
    deal->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->addWidget(deal);
    row->addStretch();
    layout->addLayout(row);
    FTrialBoard = new TBoardView;
    FTrialBoard->setObjectName(QStringLiteral("TrialBoard"));
    layout->addWidget(FTrialBoard, 0, Qt::AlignHCenter);
    FTrialInfo = new QLabel(tr("Раздача покажет уровень так, как его увидит игрок."));
    FTrialInfo->setWordWrap(true);
    layout->addWidget(FTrialInfo);
    layout->addStretch();
    return page;
}

void TEditorForm::Tell(const QString& text) {
    if (MessageHook) {
        MessageHook(text, QMessageBox::Ok);
        return;
    }
    QMessageBox::warning(this, tr("Мастерская наборов"), text);
}

QMessageBox::StandardButton TEditorForm::Ask(const QString& text,
                                             QMessageBox::StandardButtons buttons) {
    if (MessageHook)
        return MessageHook(text, buttons);
    return QMessageBox::question(this, tr("Мастерская наборов"), text, buttons);
}

QStringList TEditorForm::AskFiles(TFileQuestion question, const QString& folder,
                                  const QString& suggested) {
    if (FileDialogHook)
        return FileDialogHook(question, folder, suggested);
    QString one;
    switch (question) {
    case TFileQuestion::OpenSet:
        one = QFileDialog::getOpenFileName(this, tr("Открыть набор"), folder, SetFilter());
        break;
    case TFileQuestion::SaveSet:
        one = QFileDialog::getSaveFileName(this, tr("Сохранить набор"),
                                           QDir(folder).filePath(suggested), SetFilter());
        break;
    case TFileQuestion::AddPhotos:
        return QFileDialog::getOpenFileNames(this, tr("Добавить фотографии"), folder,
                                             PictureFilter());
    case TFileQuestion::ThumbnailPicture:
        one = QFileDialog::getOpenFileName(this, tr("Картинка значка"), folder, PictureFilter());
        break;
    }
    return one.isEmpty() ? QStringList() : QStringList{one};
}

bool TEditorForm::MayDiscard() {
    if (!FDocument->Modified())
        return true;
    const QString name = FDocument->FileName().isEmpty()
                             ? tr("Новый набор")
                             : QFileInfo(FDocument->FileName()).fileName();
    switch (Ask(tr("Сохранить изменения в наборе «%1»?").arg(name),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return SaveSet();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool TEditorForm::NewSet() {
    if (!MayDiscard())
        return false;
    FDocument->Reset();
    FTrial.BoardFigures.Clear();
    FTrialBoard->ShowFigures(FTrial.BoardFigures);
    statusBar()->showMessage(tr("Новый набор"), 3000);
    return true;
}

bool TEditorForm::OpenSet() {
    if (!MayDiscard())
        return false;
    // The player set folder, where it exists; else where the open set lies, else home.
    QString folder = PlayerSets::Folder();
    if (!QDir(folder).exists())
        folder = FDocument->FileName().isEmpty() ? QDir::homePath()
                                                 : QFileInfo(FDocument->FileName()).absolutePath();
    const QStringList files = AskFiles(TFileQuestion::OpenSet, folder, {});
    if (files.isEmpty())
        return false;
    return OpenSetFile(files.first());
}

bool TEditorForm::OpenSetFile(const QString& fileName) {
    QString problem;
    {
        TBusyCursor busy;
        problem = FDocument->Load(fileName, AlternateKeyFromEnvironment());
    }
    if (!problem.isEmpty()) {
        Tell(problem);
        return false;
    }
    FTrial.BoardFigures.Clear();
    FTrialBoard->ShowFigures(FTrial.BoardFigures);
    statusBar()->showMessage(tr("Открыт набор %1").arg(QDir::toNativeSeparators(fileName)), 5000);
    return true;
}

QString TEditorForm::SuggestedFileName() const {
    const QDir folder(PlayerSets::Folder());
    for (int n = 1;; ++n) {
        const QString name = tr("мой-набор-%1.p_g").arg(n);
        if (!folder.exists(name))
            return name;
    }
}

bool TEditorForm::SaveSet() {
    if (FDocument->FileName().isEmpty())
        return SaveSetAs();
    return SaveSetTo(FDocument->FileName());
}

bool TEditorForm::SaveSetAs() {
    // Refuse before asking for a name: nothing to name yet.
    const QStringList problems = FDocument->Problems();
    if (!problems.isEmpty()) {
        Tell(tr("Набор пока нельзя сохранить:\n%1").arg(problems.join(QLatin1Char('\n'))));
        return false;
    }
    const QString players = PlayerSets::Folder();
    QDir().mkpath(players);
    const QString folder =
        FDocument->FileName().isEmpty() ? players : QFileInfo(FDocument->FileName()).absolutePath();
    const QString suggested = FDocument->FileName().isEmpty()
                                  ? SuggestedFileName()
                                  : QFileInfo(FDocument->FileName()).fileName();
    const QStringList files = AskFiles(TFileQuestion::SaveSet, folder, suggested);
    if (files.isEmpty())
        return false;
    QString fileName = files.first();
    if (!fileName.endsWith(QStringLiteral(".p_g"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".p_g");
    return SaveSetTo(fileName);
}

bool TEditorForm::SaveSetTo(const QString& fileName) {
    const QStringList problems = FDocument->Problems();
    if (!problems.isEmpty()) {
        Tell(tr("Набор пока нельзя сохранить:\n%1").arg(problems.join(QLatin1Char('\n'))));
        return false;
    }
    QString problem;
    {
        TBusyCursor busy;
        problem = FDocument->Save(fileName, AlternateKeyFromEnvironment());
    }
    if (!problem.isEmpty()) {
        Tell(problem);
        return false;
    }
    const bool inPlayerFolder =
        QFileInfo(fileName).absolutePath() == QFileInfo(PlayerSets::Folder()).absoluteFilePath();
    statusBar()->showMessage(inPlayerFolder
                                 ? tr("Сохранено: %1 — игра покажет этот набор в каталоге")
                                       .arg(QFileInfo(fileName).fileName())
                                 : tr("Сохранено: %1").arg(QDir::toNativeSeparators(fileName)),
                             8000);
    return true;
}

QString TEditorForm::PictureFolder() const {
    if (!FPictureFolder.isEmpty() && QDir(FPictureFolder).exists())
        return FPictureFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

void TEditorForm::AddPhotos() {
    const QStringList files = AskFiles(TFileQuestion::AddPhotos, PictureFolder(), {});
    if (files.isEmpty())
        return;
    FPictureFolder = QFileInfo(files.first()).absolutePath();
    AddPhotoFiles(files);
}

void TEditorForm::AddPhotoFiles(const QStringList& fileNames) {
    QStringList refused;
    int added = -1;
    {
        TBusyCursor busy;
        for (const QString& fileName : fileNames) {
            try {
                added = FDocument->AddPhotoFile(fileName);
            } catch (const PhotoFit::EPhotoError& e) {
                refused << tr("«%1»: %2").arg(QFileInfo(fileName).fileName(), RefusalText(e));
            }
        }
    }
    if (added >= 0) {
        SelectPhoto(added);
        FTabs->setCurrentIndex(0);
    }
    if (!refused.isEmpty())
        Tell(tr("Не добавлены:\n%1").arg(refused.join(QLatin1Char('\n'))));
}

void TEditorForm::RemovePhoto() {
    const int index = CurrentPhoto();
    if (index < 0) {
        Tell(tr("Выберите фотографию в списке, чтобы её убрать."));
        return;
    }
    FDocument->RemovePhoto(index);
    SelectPhoto(std::min(index, FDocument->PhotoCount() - 1));
}

void TEditorForm::MovePhoto(int step) {
    const int index = CurrentPhoto();
    const int to = index + step;
    if (index < 0 || to < 0 || to >= FDocument->PhotoCount())
        return;
    FDocument->MovePhoto(index, to);
    SelectPhoto(to);
}

void TEditorForm::ChooseThumbnailPicture() {
    const QStringList files = AskFiles(TFileQuestion::ThumbnailPicture, PictureFolder(), {});
    if (files.isEmpty())
        return;
    FPictureFolder = QFileInfo(files.first()).absolutePath();
    try {
        TBusyCursor busy;
        FDocument->SetThumbnailFile(files.first());
    } catch (const PhotoFit::EPhotoError& e) {
        Tell(tr("Картинка «%1» не подходит: %2")
                 .arg(QFileInfo(files.first()).fileName(), RefusalText(e)));
        return;
    }
    FTabs->setCurrentIndex(1);
}

void TEditorForm::ShiftPattern(int dx, int dy) {
    if (FDocument->CellCount() == 0)
        return;
    if (!FDocument->ShiftPattern(dx, dy))
        statusBar()->showMessage(tr("Дальше узор не сдвинуть: клетки выйдут за край."), 4000);
}

void TEditorForm::DealTrial() {
    const int cells = FDocument->CellCount();
    if (cells == 0) {
        Tell(tr("Нечего раздавать: в узоре нет ни одной клетки."));
        return;
    }
    if (FDocument->LevelCount() == 0) {
        Tell(tr("Уровней нет: каждая фотография набора — уровень. Добавьте фотографию."));
        return;
    }
    const int level = std::max(0, FTrialLevel->currentIndex());
    const std::int32_t n = FDocument->FigureCount(level);
    if (n < 1 || n > cells) {
        Tell(tr("Уровень %1: частей %2, а можно от 1 до %3.").arg(level + 1).arg(n).arg(cells));
        return;
    }
    FTrial.SampleFigures.Clear();
    FTrial.SampleFigures.Add(FDocument->Pattern());
    FTrial.DealLevel(n);
    FTrialBoard->ShowFigures(FTrial.BoardFigures);
    FTabs->setCurrentIndex(3);
    FTrialInfo->setText(tr("Уровень %1: узор из %2 клеток разрезан на %3 частей (задано %4).")
                            .arg(level + 1)
                            .arg(cells)
                            .arg(FTrial.BoardFigures.Count())
                            .arg(n));
}

int TEditorForm::CurrentPhoto() const {
    const int row = FPhotoList->currentRow();
    return row >= 0 && row < FDocument->PhotoCount() ? row : -1;
}

void TEditorForm::SelectPhoto(int index) {
    FPhotoList->setCurrentRow(index);
    UpdatePhotoView();
    UpdateCommands();
}

void TEditorForm::UpdateTitle() {
    const QString name = FDocument->FileName().isEmpty()
                             ? tr("Новый набор")
                             : QFileInfo(FDocument->FileName()).fileName();
    setWindowTitle(tr("%1[*] — Мастерская наборов").arg(name));
    setWindowModified(FDocument->Modified());
    {
        const QSignalBlocker block(AAlternateKey);
        AAlternateKey->setChecked(FDocument->KeySelector() != 0);
    }
    UpdateCommands();
}

void TEditorForm::UpdatePattern() {
    const int cells = FDocument->CellCount();
    FStatusCells->setText(tr("Клеток: %1").arg(cells));
    if (cells == 0)
        FPatternInfo->setText(tr("Узор пуст. Нарисуйте его левой кнопкой мыши."));
    else if (!FDocument->PatternConnected())
        FPatternInfo->setText(tr("Клеток: %1. <b>Узор не связный</b>: части его не касаются "
                                 "друг друга сторонами. Так можно, но собирать труднее.")
                                  .arg(cells));
    else
        FPatternInfo->setText(tr("Клеток: %1. Узор связный.").arg(cells));
    UpdateCommands();
}

void TEditorForm::UpdatePhotos() {
    const int keep = FPhotoList->currentRow();
    {
        const QSignalBlocker block(FPhotoList);
        FPhotoList->clear();
        for (int i = 0; i < FDocument->PhotoCount(); ++i) {
            const TSetDocument::TPhoto& photo = FDocument->Photo(i);
            auto* item = new QListWidgetItem(
                QIcon(FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, QSize(40, 60))),
                QStringLiteral("%1. %2").arg(i + 1).arg(photo.Name));
            item->setToolTip(QStringLiteral("%1 × %2")
                                 .arg(photo.Source.Size.width())
                                 .arg(photo.Source.Size.height()));
            FPhotoList->addItem(item);
        }
        FPhotoList->setCurrentRow(std::min(std::max(keep, 0), FDocument->PhotoCount() - 1));
    }
    FStatusPhotos->setText(tr("Фотографий: %1").arg(FDocument->PhotoCount()));
    UpdatePhotoView();
    UpdateLevels();
    UpdateThumbnail();
    UpdateCommands();
}

void TEditorForm::UpdatePhotoView() {
    const int index = CurrentPhoto();
    if (index < 0) {
        FPhotoCrop->SetPicture({}, {}, PhotoFit::PhotoSize);
        FPhotoCrop->SetFrame({});
        FPhotoInfo->setText(tr("Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого "
                               "размера. Кадр 301 : 450 выбирается здесь."));
        FPhotoResult->clear();
        return;
    }
    const TSetDocument::TPhoto& photo = FDocument->Photo(index);
    FPhotoCrop->SetPicture(photo.Preview, photo.Source.Size, PhotoFit::PhotoSize);
    FPhotoCrop->SetFrame(photo.Frame);
    const bool asIs = photo.Source.PlainJPEG && photo.Source.Size == PhotoFit::PhotoSize &&
                      photo.Frame == QRect(QPoint(0, 0), PhotoFit::PhotoSize);
    QString info = tr("<b>%1</b><br>Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).")
                       .arg(photo.Name.toHtmlEscaped())
                       .arg(photo.Source.Size.width())
                       .arg(photo.Source.Size.height())
                       .arg(photo.Frame.width())
                       .arg(photo.Frame.height())
                       .arg(photo.Frame.x())
                       .arg(photo.Frame.y());
    info += QStringLiteral("<br>") + (asIs ? tr("Войдёт в набор как есть, байт в байт.")
                                           : tr("Войдёт в набор как JPEG 301 × 450, качество 90."));
    FPhotoInfo->setText(info);
    FPhotoResult->setPixmap(
        FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, PhotoFit::PhotoSize / 3));
    if (QListWidgetItem* item = FPhotoList->item(index))
        item->setIcon(
            QIcon(FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, QSize(40, 60))));
}

void TEditorForm::UpdateThumbnail() {
    {
        const QSignalBlocker block(FThumbnailSource);
        FThumbnailSource->clear();
        for (int i = 0; i < FDocument->PhotoCount(); ++i)
            FThumbnailSource->addItem(
                tr("Фотография %1. %2").arg(i + 1).arg(FDocument->Photo(i).Name), i);
        if (FDocument->ThumbnailOwnPicture()) {
            FThumbnailSource->addItem(tr("Своя картинка: %1").arg(FDocument->ThumbnailName()), -1);
            FThumbnailSource->setCurrentIndex(FThumbnailSource->count() - 1);
        } else {
            FThumbnailSource->setCurrentIndex(FDocument->ThumbnailPhotoIndex());
        }
    }
    const QSize size = FDocument->ThumbnailSourceSize();
    FThumbnailCrop->SetPicture(FDocument->ThumbnailPreview(), size, PhotoFit::ThumbnailSize);
    FThumbnailCrop->SetFrame(FDocument->ThumbnailFrame());
    FThumbnailResult->setPixmap(FramedPreview(
        FDocument->ThumbnailPreview(), size, FDocument->ThumbnailFrame(), PhotoFit::ThumbnailSize));
    FThumbnailInfo->setText(FDocument->HasThumbnailPicture()
                                ? tr("Квадрат из картинки, уменьшенный до 143 × 143.")
                                : tr("Значком станет квадрат из первой фотографии или "
                                     "из своей картинки."));
}

void TEditorForm::UpdateLevels() {
    const int levels = FDocument->LevelCount();
    FLevelTable->setRowCount(levels);
    for (int level = 0; level < levels; ++level) {
        auto* number = new QTableWidgetItem(QString::number(level + 1));
        number->setTextAlignment(Qt::AlignCenter);
        FLevelTable->setItem(level, 0, number);
        auto* earns = new QTableWidgetItem(tr("полную победу"));
        if (level + 1 < levels) {
            const TSetDocument::TPhoto& photo = FDocument->Photo(level + 1);
            earns->setText(tr("фотографию %1: %2").arg(level + 2).arg(photo.Name));
            earns->setIcon(
                QIcon(FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, QSize(16, 24))));
        }
        FLevelTable->setItem(level, 1, earns);
        auto* spin = qobject_cast<QSpinBox*>(FLevelTable->cellWidget(level, 2));
        if (spin == nullptr) {
            spin = new QSpinBox;
            spin->setObjectName(QStringLiteral("FigureCount%1").arg(level + 1));
            spin->setRange(1, 195);
            spin->setAccelerated(true);
            connect(spin, &QSpinBox::valueChanged, this,
                    [this, level](int value) { FDocument->SetFigureCount(level, value); });
            FLevelTable->setCellWidget(level, 2, spin);
        }
    }
    {
        const QSignalBlocker block(FTrialLevel);
        const int keep = FTrialLevel->currentIndex();
        FTrialLevel->clear();
        for (int level = 0; level < levels; ++level)
            FTrialLevel->addItem(tr("Уровень %1").arg(level + 1));
        FTrialLevel->setCurrentIndex(std::min(std::max(keep, 0), levels - 1));
    }
    UpdateCounts();
}

void TEditorForm::UpdateCounts() {
    const int cells = FDocument->CellCount();
    for (int level = 0; level < FDocument->LevelCount(); ++level) {
        auto* spin = qobject_cast<QSpinBox*>(FLevelTable->cellWidget(level, 2));
        if (spin == nullptr)
            continue;
        const QSignalBlocker block(spin);
        const std::int32_t n = FDocument->FigureCount(level);
        spin->setValue(n);
        const bool bad = cells > 0 && (n < 1 || n > cells);
        spin->setStyleSheet(bad ? QStringLiteral("color: #c00000;") : QString());
        spin->setToolTip(bad ? tr("Больше, чем клеток в узоре (%1)").arg(cells)
                         : FDocument->FigureCountSet(level)
                             ? tr("Задано автором")
                             : tr("По умолчанию: растёт от уровня к уровню"));
        QFont font = spin->font();
        font.setItalic(!FDocument->FigureCountSet(level));
        spin->setFont(font);
    }
}

void TEditorForm::UpdateCommands() {
    const int index = CurrentPhoto();
    const int photos = FDocument->PhotoCount();
    ARemovePhoto->setEnabled(index >= 0);
    APhotoUp->setEnabled(index > 0);
    APhotoDown->setEnabled(index >= 0 && index + 1 < photos);
    AResetCounts->setEnabled(photos > 0);
    const bool cells = FDocument->CellCount() > 0;
    AClearPattern->setEnabled(cells);
    for (QAction* a : {AShiftLeft, AShiftRight, AShiftUp, AShiftDown})
        a->setEnabled(cells);
}

void TEditorForm::ShowSetFolder() {
    Tell(tr("Игра показывает наборы из папки\n%1\nпосле своих двенадцати, по порядку имён "
            "файлов. Новый набор сохраняется туда.")
             .arg(QDir::toNativeSeparators(PlayerSets::Folder())));
}

void TEditorForm::ShowAbout() {
    if (MessageHook) {
        MessageHook(tr("О программе"), QMessageBox::Ok);
        return;
    }
    QMessageBox about(this);
    about.setWindowTitle(tr("О программе"));
    about.setIconPixmap(QPixmap::fromImage(EditorIconImage()));
    about.setText(tr("<b>Мастерская наборов</b><br>Наборы фотографий для игры «Тессарин»: "
                     "узор, фотографии, значок и число частей каждого уровня."));
    about.setInformativeText(
        tr("Версия %1. Сделано командой Тессарина.").arg(QApplication::applicationVersion()));
    about.exec();
}

namespace {

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (data != nullptr)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

} // namespace

void TEditorForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TEditorForm::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    if (files.size() == 1 && files.first().endsWith(QStringLiteral(".p_g"), Qt::CaseInsensitive)) {
        if (MayDiscard())
            OpenSetFile(files.first());
        return;
    }
    FPictureFolder = QFileInfo(files.first()).absolutePath();
    AddPhotoFiles(files);
}

void TEditorForm::closeEvent(QCloseEvent* event) {
    if (MayDiscard())
        event->accept();
    else
        event->ignore();
}
