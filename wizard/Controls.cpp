/*
 * Builds the window in code: style, fonts, four page frames, navigation buttons, pictures, timers
 * and the language menu. The rows of the tables go through Container::add(), which makes a
 * control, places it, gives it its name, look and texts, and files it under its tab index.
 * addNavigation() must run first, since the pages are filled into the frames it makes, and
 * chainFocus() last, when the shared TabOrder is complete. Qt parents own the controls; the public
 * pointers only refer to them.
 */
#include "Controls.h"

#include "Captions.h"
#include "Product.h"

#include <QApplication>
#include <QListWidget>
#include <QProxyStyle>

#include <map>

using namespace std::chrono_literals;

namespace {

constexpr QSize WindowSize(472, 322);

/// A place within the container, at 15 twips to the pixel.
struct Twips {
    int left, top, width, height;

    // Whole division drops any remainder, so places should stay multiples of 15. PageRectangle,
    // for one, becomes 461 by 281 pixels at 4, 0.
    QRect pixels() const { return {left / 15, top / 15, width / 15, height / 15}; }
};

// The four pages share this place and lie on top of one another. It ends at pixel 281, above the
// buttons at 292.
constexpr Twips PageRectangle{60, 0, 6915, 4215};

// Bits that a row joins with |, hence the powers of two. Hidden and Disabled work for any control,
// the others only for a Label.
enum Look : unsigned { Plain = 0, Hidden = 1, Disabled = 2, Centred = 4, AutoSized = 8, Link = 16, Headline = 32 };

using TabOrder = std::map<int, QWidget*>;

/// Fusion with the captions of options closer to their marks, or the depth box would hide the end of one.
class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

/// Sizes are in pixels, so that the text keeps its proportion to the places on any screen.
QFont fontOf(const QString& family, double points)
{
    QFont font(family);
    // Points go 72 to the inch and these pixels 96, so 8.25 points give 11 pixels and 13.5 give
    // 18.
    font.setPixelSize(qRound(points * 96 / 72));
    return font;
}

QFont sansSerif(double points)
{
    return fontOf("Liberation Sans", points);
}

Picture picture(const QString& name, bool mirrored = false)
{
    return {":/pictures/" + name + ".svg", mirrored};
}

void styleLabel(Label& label, unsigned look)
{
    if (look & Centred)
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (look & Link) {
        // A copy is altered and set back, so the label keeps the rest of its font; the palette is
        // treated the same way.
        QFont font = label.font();
        font.setUnderline(true);
        label.setFont(font);
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::blue);
        label.setPalette(palette);
        constexpr QPoint Fingertip(12, 2);
        // The hot spot is given because Qt would otherwise take the middle of the picture.
        label.setCursor(QCursor(picture("link-cursor").render(label.devicePixelRatio()), Fingertip.x(), Fingertip.y()));
    }
    if (look & Headline) {
        // Starts from a new font, so a label that is also a Link would lose its underline here.
        QFont font = sansSerif(13.5);
        font.setBold(true);
        font.setItalic(true);
        label.setFont(font);
        label.setContentsMargins(2, 0, 2, 0); // italics lean out of their box
    }
    if (look & AutoSized)
        label.makeAutoSized();
}

template <typename Control>
Control* named(const char* name, Control* control)
{
    // The language files find a control by this name. Returning the pointer in its own type lets a
    // caller make, name and store a control in one expression.
    control->setObjectName(name);
    return control;
}

// Takes pixels, unlike the rows in twips; addStore() converts its place before calling this.
Image* addImage(QWidget& parent, const char* name, const QRect& place, const Picture& shown)
{
    auto* image = named(name, new Image(&parent));
    image->setGeometry(place);
    image->setPicture(shown);
    return image;
}

/// An image that is never seen: it only holds a picture for PIC.
Image* addStore(QWidget& parent, const char* name, Twips place, const Picture& held)
{
    Image* store = addImage(parent, name, place.pixels(), held);
    // Without this call the image would appear together with the window.
    store->hide();
    return store;
}

QTimer* addTimer(QWidget& parent, const char* name, std::chrono::milliseconds interval)
{
    // The timer is made idle: addPictures() starts Timer, while TimerEND waits for
    // ShowEndAnimation().
    auto* timer = named(name, new QTimer(&parent));
    timer->setInterval(interval);
    return timer;
}

QAction* addEntry(QMenu& menu, const char* name, const QString& caption)
{
    // Made empty, so that the text goes in through setCaption() as it does for the controls.
    QAction* entry = named(name, menu.addAction(QString()));
    setCaption(*entry, caption);
    return entry;
}

// Walks the map by rising tab index and links each control to the one before: for 1, 2 and 3 it
// joins 1 to 2, then 2 to 3. Gaps in the numbers do no harm.
void chainFocus(const TabOrder& order)
{
    QWidget* previous = nullptr;
    for (const auto& [tab, control] : order) {
        // The previous control is kept, so the chain runs on across one that takes no focus.
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace

/// Turns the rows of the tables below into controls. A later control lies on top of an earlier one.
class Controls::Container {
public:
    // Makes one control from one row. The tab index must be unique in the whole window, not just
    // on its page: a second control with the same index would replace the first in the map and
    // drop it from the focus chain.
    template <typename Control>
    Control* add(const char* name, Twips place, int tab, unsigned look = Plain, const QString& caption = {},
                 const QString& tooltip = {})
    {
        auto* control = named(name, new Control(&widget));
        control->setGeometry(place.pixels());
        control->setDisabled(look & Disabled);
        if (look & Hidden)
            control->hide();
        // Decided at compile time, because styleLabel() takes nothing but a Label and the call
        // would not build for other types.
        if constexpr (std::is_same_v<Control, Label>)
            styleLabel(*control, look);
        setCaption(*control, caption);
        setTooltip(*control, tooltip);
        tabOrder[tab] = control;
        return control;
    }

    // Both members refer to the caller's objects, so each copy of a Container files into the same
    // map. That map is a local of the Controls constructor, so no Container may outlive it.
    QWidget& widget;
    TabOrder& tabOrder;
};

void applyLook()
{
    QApplication::setStyle(new Style); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): Qt owns it
    // Must follow setStyle(), as it reads the palette of the style just set. The colours then come
    // from that style and not from the user's desktop.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(sansSerif(8.25));
    QApplication::setWindowIcon(picture("book").icon());
}

Controls::Controls(QWidget& window)
{
    window.setObjectName("Form1");
    window.setWindowTitle("Brovane : Assistant Conversion HTMLs => CHM");
    // CustomizeWindowHint turns off the default title bar hints, so only the title and the close
    // button named here remain.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(WindowSize);

    TabOrder tabOrder;
    addNavigation({window, tabOrder});
    addWelcomePage({*Frame[0], tabOrder});
    addFilesPage({*Frame[1], tabOrder});
    addOptionsPage({*Frame[2], tabOrder});
    addFinalPage({*Frame[3], tabOrder});
    addPictures({window, tabOrder});
    addLanguageMenu({window, tabOrder});
    chainFocus(tabOrder);
}

// clang-format off
// The columns: name, place, tab index, look, caption, tooltip.

void Controls::addNavigation(Container window)
{
    // The frames start hidden and nothing in this class shows one; that is left to the form.
    Frame[0] = window.add<PageFrame>("Frame(0)", PageRectangle,  0, Hidden, "Etape 01");
    Frame[1] = window.add<PageFrame>("Frame(1)", PageRectangle,  6, Hidden, "Etape 02");
    Frame[2] = window.add<PageFrame>("Frame(2)", PageRectangle, 10, Hidden, "Etape 03");
    Frame[3] = window.add<PageFrame>("Frame(3)", PageRectangle, 17, Hidden, "C'est Fini");

    BThelp   = window.add<Button>("BThelp",   {  60, 4380, 1080, 315}, 2, Plain,    "Aide",        "Affichier le fichier d'aide");
    BTcancel = window.add<Button>("BTcancel", {1920, 4380, 1080, 315}, 5, Plain,    "Quitter",     "Quitter le programme");
    BTlast   = window.add<Button>("BTlast",   {3300, 4380, 1080, 315}, 3, Disabled, "< Précédent", "Ecran précédent");
    BTnext   = window.add<Button>("BTnext",   {4440, 4380, 1080, 315}, 4, Plain,    "Suivant >",   "Ecran suivant");
    BTend    = window.add<Button>("BTend",    {5880, 4380, 1080, 315}, 1, Disabled, "Terminer",    "Lancer la création du CHM");

    // A press stands for F1, so it leaves the focus on the control that the user wants help with.
    BThelp->setFocusPolicy(Qt::TabFocus);
}

void Controls::addWelcomePage(Container page)
{
                  page.add<Label> ("Label0",      {2400,  360, 4425, 195}, 13, Centred,          "Bienvenue dans la version gratuite de Brovane.");
                  page.add<Label> ("Label1",      {2400,  720, 4425, 195}, 26, Centred,          "Ce programme permet de transformer rapidement ");
                  page.add<Label> ("Label2",      {2400, 1080, 4425, 195}, 27, Centred,          "des sites composés d'une multitude de fichiers HTML,");
                  page.add<Label> ("Label3",      {2400, 1440, 4425, 195}, 28, Centred,          "graphiques et sons en un unique fichier CHM.");
                  page.add<Label> ("Label4",      {2400, 1800, 4425, 195}, 29, Centred,          "Ce programme nécessite la présence de l'utilitaire :");
    Label5      = page.add<Label> ("Label5",      {2400, 2160, 4425, 195}, 30, Centred | Link,   "\"HTML Help WorkShop\" de Microsoft", "Télécharger maintenant");
                  page.add<Label> ("Label6",      {2400, 2820, 4425, 195}, 38, Centred,          "Nouvelle version et mise a jour sur:");
    // The address is only the first caption. A click opens the site even after the text has been
    // changed.
    LBLsite     = page.add<Label> ("LBLsite",     {3840, 3120, 1545, 255}, 39, AutoSized | Link, SiteAddress, "Allez sur mon site ...");
                  page.add<Label> ("LBLversion",  {2460, 3840,  795, 195}, 32, AutoSized,        "Version 2.0");
    BTtranslate = page.add<Button>("BTtranslate", {3570, 3750, 1455, 375}, 45, Plain,            "Translate");
    LBLmail     = page.add<Label> ("LBLmail",     {5160, 3840, 1515, 315}, 31, Link,             MailAddress, "Ecrivez moi ...");
}

void Controls::addFilesPage(Container page)
{
                page.add<Label>    ("Label11",   {2400,  360, 4425, 195}, 40, Centred,   "Pour une meilleur conversion il est préférable de choisir");
                page.add<Label>    ("Label12",   {2430,  720, 4425, 195}, 41, Centred,   "un fichier HTML se trouvant à la base de l'arborescence du");
                page.add<Label>    ("Label13",   {2400, 1080, 4425, 195}, 42, Centred,   "site. Les liens vers un répertoire parent posent problème.");
                page.add<Label>    ("Label14",   {2400, 1470, 4425, 195}, 43, Centred,   "La conversion depuis un CD ROM n'est pas possible.");
                page.add<Label>    ("LBLhtml",   {2460, 2040, 2985, 195},  9, AutoSized, "Quel fichier HTML voulez vous convertir ?");
    // Tab reaches BTsource (7) before its field, yet TXTcible (14) before its button (16). The
    // index decides this, not the order of the rows.
    TXTsource = page.add<QLineEdit>("TXTsource", {2490, 2340, 3915, 315},  8);
    BTsource  = page.add<Button>   ("BTsource",  {6420, 2340,  435, 315},  7, Plain,     "", "Choisir un fichier");
                page.add<Label>    ("LBLchm",    {2460, 2760, 3810, 195}, 15, AutoSized, "Où souhaitez vous enregistrer le fichier CHM obtenu ?");
    TXTcible  = page.add<QLineEdit>("TXTcible",  {2460, 3060, 3915, 315}, 14);
    BTcible   = page.add<Button>   ("BTcible",   {6420, 3060,  435, 315}, 16, Plain,     "", "Choisir un fichier");
                page.add<Label>    ("LBLfinal",  {2460, 3480, 1425, 195}, 23, AutoSized, "Titre du fichier final :");
    TXTtitre  = page.add<QLineEdit>("TXTtitre",  {2460, 3720, 3915, 315}, 24, Plain,     "", "Il apparaitra dans la barre de titre du fichier CHM");

    for (Button* button : {BTsource, BTcible}) {
        button->setIcon(picture("small-folder").icon());
        button->setFont(fontOf("Liberation Serif", 14.25));
    }
}

void Controls::addOptionsPage(Container page)
{
                   page.add<Label>       ("Label7",       {2400,  360, 4395, 195}, 34, Centred, "Un fichier CHM peut en plus répertorier dans");
                   page.add<Label>       ("Label8",       {2400,  720, 4395, 195}, 35, Centred, "un sommaire les pages HTML qu'il contient.");
                   page.add<Label>       ("Label9",       {2400, 1080, 4395, 195}, 36, Centred, "Il permet aussi une recherche sur le texte.");
                   page.add<Label>       ("Label10",      {2400, 1440, 4395, 195}, 37, Centred, "Quelles options voulez vous intégrer ?");
    OPsomNO      = page.add<OptionButton>("OPsomNO",      {3180, 2220, 2235, 375}, 11, Plain,   "Pas de Sommaire");
    OPsomAUTO    = page.add<OptionButton>("OPsomAUTO",    {3180, 2700, 2295, 375}, 12, Plain,   "Sommaire automatique");
    // OPsomAUTO spans pixels 212 to 365 and this box starts at 344, so it must be added later to
    // lie on top. It starts hidden along with VSlevel, in step with OPsomNO being checked.
    TXTlevel     = page.add<QLineEdit>   ("TXTlevel",     {5160, 2700,  375, 375}, 21, Hidden);
    VSlevel      = page.add<ArrowBar>    ("VSlevel",      {5520, 2700,  375, 375}, 20, Hidden);
    CHKrecherche = page.add<CheckBox>    ("CHKrecherche", {3240, 3420, 2175, 435}, 22, Plain,   "Inclure la recherche complete sur le texte");

    OPsomNO->setChecked(true);
    // CreateHHP() passes on this text as the depth of the contents, not the value of VSlevel.
    // Nothing here ties the two together, so a change to one starting value calls for a look at
    // the other.
    TXTlevel->setText("1");
    TXTlevel->setReadOnly(true);
    TXTlevel->setAlignment(Qt::AlignCenter);
    TXTlevel->setFont(sansSerif(9.75));
    VSlevel->setRange(0, 9);
    VSlevel->setValue(8);
}

void Controls::addFinalPage(Container page)
{
    // convert() replaces this caption, first while it works and then with the outcome.
    LBLend         = page.add<Label> ("LBLend",         {2400, 1020, 4455, 360}, 33, Centred | AutoSized | Headline, "Le fichier CHM est prêt !");
    // Comes into view once convert() has finished a run, successful or not, whereas BTviewResult
    // also needs ChmDone.
    BTconvertOther = page.add<Button>("BTconvertOther", {2460, 3420, 1335, 615}, 19, Hidden, "Convertir un autre fichier");
    BTlog          = page.add<Button>("BTlog",          {3930, 3420, 1335, 615}, 46, Plain,  "Afficher le  LOG       de création");
    BTviewResult   = page.add<Button>("BTviewResult",   {5400, 3420, 1335, 615}, 18, Hidden, "Voir le résultat");
}

void Controls::addPictures(Container window)
{
    // Lies over the left part of the frames, from pixel 16 to 160, which is where the texts of the
    // pages begin.
    PIC = window.add<PictureBox>("PIC", {240, 240, 2160, 3795}, 25);

    // In pixels, and from back to front: the pages drop between the folder and its flap.
                addImage(PIC->inside(), "ICOfermer", { 4, 196, 48,  48}, picture("folder"));
    // A top of 16 is the end of the cycle, so the first tick moves the strip up to -44, and it
    // then falls 4 pixels a tick.
    ICOie     = addImage(PIC->inside(), "ICOie",     {12,  16, 32, 228}, picture("page-strip"));
    ICOouvert = addImage(PIC->inside(), "ICOouvert", { 4, 200, 48,  48}, picture("folder-flap"));

    IMstep[0]   = addStore(window.widget, "IMstep(0)",   { 300, 4440, 2100, 3735}, picture("welcome"));
    IMstep[1]   = addStore(window.widget, "IMstep(1)",   { 780, 4560, 2100, 3735}, picture("files"));
    IMstep[2]   = addStore(window.widget, "IMstep(2)",   {1740, 4440, 2100, 3750}, picture("options"));
    ImageEND[0] = addStore(window.widget, "ImageEND(0)", {4560, 4260, 2100, 3750}, picture("flag"));
    // waveFlag() alternates between this mirrored flag and the plain one, so a single drawing
    // makes the wave.
    ImageEND[1] = addStore(window.widget, "ImageEND(1)", {6900, 4260, 2100, 3750}, picture("flag", /*mirrored=*/true));

    // At 200 ms a step, the strip's cycle of 16 steps takes 3.2 seconds.
    Timer    = addTimer(window.widget, "Timer",    200ms);
    TimerEND = addTimer(window.widget, "TimerEND", 400ms);
    Timer->start();
}

void Controls::addLanguageMenu(Container window)
{
    // 7140 twips are 476 pixels, and the window is 472 wide. The list is out of sight but not
    // hidden, so Tab still stops there, right after PIC.
    window.add<QListWidget>("FileLNG", {7140, 180, 2175, 870}, 44); // beyond the right edge

    MNlangue = named("MNlangue", new Menu("MNlangue", &window.widget));
                    addEntry(*MNlangue, "MNlangueChoice(0)", "#");
                    addEntry(*MNlangue, "MNlangueSep",       "-");
    MNlangueOther = addEntry(*MNlangue, "MNlangueOther",     "Other ...");
}

// clang-format on
