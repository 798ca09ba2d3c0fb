// The parsers of outside text other than the conversion routines (FuzzConvert.cpp): the page
// selection, the settings file, the caption markup and the preview's fields.

#include "FuzzTargets.h"
#include "FakePrinter.h"
#include "StatPrint.h"
#include "VKMColours.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMLabel.h"
#include "VKMMathLabel.h"
#include "VKMMessages.h"
#include "VKMPrinter.h"
#include "VKMRPPreview.h"
#include "VKMRepSys.h"
#include "VKMReport.h"
#include "VKMStatOptions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

namespace {

QString Utf8(const std::uint8_t *Data, std::size_t Size) {
    return QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size));
}

// Settings of the fuzzing's own: a folder made once, and a new file name in it for every input,
// because QSettings keeps what it read of a file it has seen and would not see a file rewritten
// within the same second at the same size.
struct TFuzzSettings {
    QTemporaryDir folder;
    int round = 0;

    QString Next() {
        const QString path = folder.filePath(QString::number(++round));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, path + "-machine");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, path + "-machine");
        return path;
    }
};

TFuzzSettings &FuzzSettingsFolder() {
    static TFuzzSettings settings;
    return settings;
}

// Every message box the preview raises is answered at once, so that nothing waits for a human.
class TSilentResponder : public TMessageResponder {
public:
    TMessageButton Message(TMessageKind, const QString &) override { return mbOk; }
    std::optional<QString> Input(const TInputRequest &) override { return std::nullopt; }
};

// A preview window on a report of a few pages, made once and used for every input.
struct TFuzzPreview {
    static constexpr int Pages = 3;
    TFakePrinter printer;
    TVKMData data{printer};
    std::unique_ptr<TVKMRPPreviewForm> form;
    TSilentResponder responder;
    TMessageResponderScope scope{responder};

    TFuzzPreview() {
        TReportSystem &system = data.RepSys;
        const TReportSystemEvent hooks[] = {std::exchange(system.OverrideSetup, nullptr),
                                            std::exchange(system.OverrideStatus, nullptr),
                                            std::exchange(system.OverridePreview, nullptr)};
        RunReport(system, QStringLiteral("Fuzz"), [](TReportCanvas &canvas) {
            for (int page = 1; page <= Pages; ++page) {
                if (page > 1)
                    canvas.NewPage();
                canvas.PrintLn(QStringLiteral("Page %1").arg(page));
            }
        });
        system.OverrideSetup = hooks[0];
        system.OverrideStatus = hooks[1];
        system.OverridePreview = hooks[2];
        form = std::make_unique<TVKMRPPreviewForm>(data.Bmps, system);
        form->resize(600, 400);
        form->ApplyPreviewSettings(system.SystemPreview);
        form->show();
    }
};

// Made on first use and kept to the end of the process: the windows must not outlive the
// application object, which is never destroyed either.
TFuzzPreview &FuzzPreview() {
    static TFuzzPreview *preview = new TFuzzPreview;
    return *preview;
}

} // namespace

int FuzzPages(const std::uint8_t *Data, std::size_t Size) {
    if (Size < 3)
        return 0;
    // The page range of the report and the dialog's From and To, from the first bytes.
    const int pageCount = Data[0];
    const int first = int(Data[1]) - 8;
    const int last = int(Data[2]) - 8;
    const QString selection = Utf8(Data + 3, Size - 3);
    const QVector<int> pages = SelectPages(selection, first, last, pageCount);
    FUZZ_CHECK(pages.size() <= pageCount);
    for (int i = 0; i < pages.size(); ++i) {
        FUZZ_CHECK(pages.at(i) >= 1 && pages.at(i) <= pageCount);
        FUZZ_CHECK(i == 0 || pages.at(i) > pages.at(i - 1));
    }
    const QString unreadable = UnreadablePageItem(selection);
    FUZZ_CHECK(unreadable.isEmpty() || selection.contains(unreadable.trimmed()));
    // The order of the copies changes nothing about which pages print.
    const QVector<int> sequence = PrintSequence(pages, Data[1] % 5, (Data[2] & 1) != 0);
    FUZZ_CHECK(sequence.size() == pages.size() * qMax(1, Data[1] % 5));
    return 0;
}

int FuzzSettings(const std::uint8_t *Data, std::size_t Size) {
    // The input is the settings file itself, as any editor or a damaged disk may leave it.
    const QString folder = FuzzSettingsFolder().Next();
    const QString fileName = OpenSettings()->fileName();
    FUZZ_CHECK(fileName.startsWith(folder));
    QDir().mkpath(QFileInfo(fileName).path());
    {
        QFile file(fileName);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(Data), qint64(Size));
    }
    SetPreferences(EnhancedDefaults);
    LoadPreferences();
    (void)LoadExactValues();
    // Every colour read paints, and its stored form reads back as the same colour.
    for (const TColourChoice &colour :
         {Preferences.ReadOnlyColour, Preferences.HeadingColour, Preferences.PickListColour,
          Preferences.PickListSelColour, Preferences.PickListSelBGColour}) {
        FUZZ_CHECK(colour.Colour().isValid());
        FUZZ_CHECK(ColourFromStored(StoredColour(colour)) == colour);
    }
    // Whatever was read is stored so that it reads back the same.
    const TPreferences read = Preferences;
    SavePreferences();
    SetPreferences(EnhancedDefaults);
    LoadPreferences();
    FUZZ_CHECK(Preferences == read);
    return 0;
}

int FuzzCaption(const std::uint8_t *Data, std::size_t Size) {
    if (Size < 1)
        return 0;
    const bool accelerators = (Data[0] & 1) != 0;
    const auto alignment = (Data[0] & 2) != 0   ? Qt::AlignRight
                           : (Data[0] & 4) != 0 ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
    const QString caption = Utf8(Data + 1, Size - 1);
    const QVector<TMathGlyph> glyphs = ParseMathCaption(caption, accelerators);
    FUZZ_CHECK(glyphs.size() <= caption.size());
    for (const TMathGlyph &glyph : glyphs)
        FUZZ_CHECK(glyph.text.size() == 1 || glyph.text.size() == 2);
    const QRectF rect(2, 2, 120, 20);
    const QFont font = QApplication::font();
    const QVector<TPlacedGlyph> placed = LayoutMathCaption(glyphs, font, rect, alignment);
    FUZZ_CHECK(placed.size() <= glyphs.size());
    for (const TPlacedGlyph &glyph : placed)
        FUZZ_CHECK(glyph.rect.right() <= rect.right() + 0.5);

    // Drawn as the math label and the relief label draw it, into a small picture.
    QImage picture(128, 48, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    TLabelLook look;
    look.font = font;
    look.textColour = Qt::black;
    look.relief =
        ReliefColours((Data[0] & 8) != 0 ? lsRaised : lsRecessed, QApplication::palette());
    look.horizontal = alignment;
    look.showAccelChar = accelerators;
    DrawMathText(painter, rect, caption, look);
    DrawLabelText(painter, QRectF(2, 24, 120, 22), caption, look);
    return 0;
}

int FuzzPreviewFields(const std::uint8_t *Data, std::size_t Size) {
    if (Size < 1)
        return 0;
    // The first byte says where the zoom text ends and the page text begins.
    const std::size_t split = qMin<std::size_t>(Data[0], Size - 1);
    const QString zoom = Utf8(Data + 1, split);
    const QString page = Utf8(Data + 1 + split, Size - 1 - split);
    TVKMRPPreviewForm &form = *FuzzPreview().form;

    form.ZoomEdit->SetText(zoom);
    emit form.ZoomEdit->OnExit();
    const double factor = form.FilePreview1->ZoomFactor();
    FUZZ_CHECK(factor >= MinZoom && factor <= MaxZoom);
    FUZZ_CHECK(form.ZoomEdit->Text() == QString::number(factor, 'f', 1).left(10) ||
               form.ZoomEdit->Text() == zoom);

    form.PageEdit->SetText(page);
    emit form.PageEdit->OnExit();
    const int shown = form.FilePreview1->CurrentPage();
    FUZZ_CHECK(shown >= 1 && shown <= TFuzzPreview::Pages);
    // The deferred error box of a page out of range, answered by the silent responder.
    QCoreApplication::processEvents();
    return 0;
}

const std::vector<TNamedFuzzTarget> &FuzzTargets() {
    static const std::vector<TNamedFuzzTarget> targets = {
        {"convert", FuzzConvert}, {"pages", FuzzPages},           {"settings", FuzzSettings},
        {"caption", FuzzCaption}, {"preview", FuzzPreviewFields}, {"expression", FuzzExpression},
        {"history", FuzzHistory},
    };
    return targets;
}

void PrepareFuzzing(int &argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer ends the process from deep inside a run, and the objects made
    // for the targets must find the application still there when static objects go.
    new QApplication(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    FuzzSettingsFolder().Next();
}
