#include "VKMEdit.h"

#include "VKMColours.h"
#include "VKMGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The default error report: an error box, shown once the focus change that raised the error is
// over (a modal box inside a focus-out handler would run a nested event loop in the middle of it).
void ShowErrorBox(const QString &Message) {
    QTimer::singleShot(0, qApp, [Message] {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                              Message);
    });
}

TEditErrorHandler &ErrorHandler() {
    static TEditErrorHandler handler = ShowErrorBox;
    return handler;
}

TEditBeepHandler &BeepHandler() {
    static TEditBeepHandler handler = [] { QApplication::beep(); };
    return handler;
}

// The relative luminance of a colour and the contrast ratio of two, as the accessibility
// guidelines define them (WCAG 2).
double Luminance(const QColor &Colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(Colour.redF()) + 0.7152 * channel(Colour.greenF()) +
           0.0722 * channel(Colour.blueF());
}

double Contrast(const QColor &A, const QColor &B) {
    const double a = Luminance(A);
    const double b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

TEditErrorHandler SetEditErrorHandler(TEditErrorHandler Handler) {
    TEditErrorHandler old = ErrorHandler();
    ErrorHandler() = Handler ? std::move(Handler) : TEditErrorHandler(ShowErrorBox);
    return old;
}

TEditBeepHandler SetEditBeepHandler(TEditBeepHandler Handler) {
    TEditBeepHandler old = BeepHandler();
    BeepHandler() = Handler ? std::move(Handler) : TEditBeepHandler([] { QApplication::beep(); });
    return old;
}

// ---- TVKMEdit2 -------------------------------------------------------------------------------

TVKMEdit2::TVKMEdit2(QWidget *Parent) : TVKMEdit2(TVKMEditModel::lvEdit2, Parent) {}

TVKMEdit2::TVKMEdit2(TVKMEditModel::TLevel Level, QWidget *Parent)
    : QLineEdit(Parent), m_box(*this), m_model(m_box, Level) {
    KindChanged();
}

TVKMEdit2::~TVKMEdit2() = default;

void TVKMEdit2::SetEditType(TEditType Value) {
    // A TVKMEdit3 reads an edited text under the old kind first; the money reader's errors go to
    // the error handler like those of a focus loss.
    Guarded([this, Value] { m_model.SetEditType(Value); });
    KindChanged();
}

void TVKMEdit2::KindChanged() {
    // Input methods deliver text without key events; only a box that takes any character may
    // use one, every other one gets the plain key events the filter sees.
    setAttribute(Qt::WA_InputMethodEnabled, m_model.ValidKeys().ContainsEverythingAbove255());
}

void TVKMEdit2::Rebuild() {
    switch (m_model.Alignment()) {
    case taRightJustify:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case taCenter:
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    case taLeftJustify:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
    QLineEdit::setReadOnly(m_model.ReadOnly());
    ShowColour();
}

void TVKMEdit2::ShowColour() {
    // Setting the palette it has already changes nothing and tells nobody.
    QPalette palette = this->palette();
    const QColor base = ToQColor(m_model.Colour());
    palette.setColor(QPalette::Base, base);
    // A text that is no value is written in red: the dark or the light one, whichever stands out
    // more from the field.
    const QColor dark(140, 0, 0);
    const QColor light(255, 140, 140);
    const QColor text = m_model.Valid() ? QApplication::palette(this).color(QPalette::Text)
                        : Contrast(dark, base) >= Contrast(light, base) ? dark
                                                                        : light;
    palette.setColor(QPalette::Text, text);
    setPalette(palette);
    setAccessibleDescription(m_model.Valid() ? QString() : tr("Not a value this field can read"));
}

void TVKMEdit2::SetHint(const QString &Hint) {
    m_hint = Hint;
    m_hintSet = true;
    ShowTip();
}

void TVKMEdit2::ShowTip() {
    // A box whose tool tip the program sets itself is left alone.
    if (!m_hintSet)
        return;
    QStringList lines;
    if (!m_hint.isEmpty())
        lines << m_hint;
    if (!m_model.Expression().isEmpty())
        lines << tr("Expression: %1").arg(m_model.Expression());
    const QString whole = m_model.WholeText();
    if (!whole.isEmpty())
        lines << whole;
    setToolTip(lines.join(QLatin1Char('\n')));
}

bool TVKMEdit2::Fits(const QString &Text) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // QLineEdit keeps two pixels free on either side of its text.
    return fontMetrics().horizontalAdvance(Text) <= contents.width() - 4;
}

void TVKMEdit2::changeEvent(QEvent *Event) {
    QLineEdit::changeEvent(Event);
    // A colour of the desktop's scheme is painted as the desktop's new palette shows it.
    if (Event->type() == QEvent::PaletteChange)
        ShowColour();
}

bool TVKMEdit2::Guarded(const std::function<void()> &Action) {
    return ::Guarded(Action, ErrorHandler());
}

void TVKMEdit2::keyPressEvent(QKeyEvent *Event) {
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = Event->modifiers();
    // Shortcuts (Ctrl+V, Ctrl+A, ...) are control characters, which the filter passes anyway.
    const bool shortcut =
        (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    const QString text = Event->text();
    if (!enter && (text.isEmpty() || shortcut)) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    const QChar key = enter ? QChar(13) : text.at(0);
    TKeyAction action = m_model.FilterKey(key);
    // A character made of a surrogate pair, or several characters at once: all or nothing.
    for (int i = 1; action == kaPass && !enter && i < text.size(); ++i)
        action = m_model.FilterKey(text.at(i));
    switch (action) {
    case kaNextField: {
        Event->accept();
        QPointer<TVKMEdit2> self(this);
        focusNextChild(); // the focus loss and OnExit run here
        if (self)
            emit OnKeyPress(QChar(0));
        return;
    }
    case kaSwallow:
        Event->accept();
        BeepHandler()();
        emit OnKeyPress(QChar(0));
        return;
    case kaPass:
        emit OnKeyPress(key);
        QLineEdit::keyPressEvent(Event);
        return;
    }
}

// The field is entered when it becomes the form's focused control and left when another control
// of the form takes over. Its own context menu and a switch to another window take the keyboard
// focus away for a while without leaving the field, and give it back without entering it again
// (the window's first activation does enter its focused field).
void TVKMEdit2::focusInEvent(QFocusEvent *Event) {
    QLineEdit::focusInEvent(Event);
    if (m_entered)
        return;
    m_entered = true;
    DoEnter();
}

void TVKMEdit2::focusOutEvent(QFocusEvent *Event) {
    QLineEdit::focusOutEvent(Event);
    if (!m_entered || Event->reason() == Qt::PopupFocusReason ||
        Event->reason() == Qt::ActiveWindowFocusReason)
        return;
    m_entered = false;
    DoExit();
}

void TVKMEdit2::DoEnter() {
    emit OnEnter();
}

void TVKMEdit2::DoExit() {
    emit OnExit();
}

QString TVKMEdit2::TBox::BoxText() const {
    return m_edit.QLineEdit::text();
}

QString TVKMEdit2::TBox::BoxTextKeptByTyping() const {
    QString text = m_edit.QLineEdit::text();
    if (m_edit.hasSelectedText())
        text.remove(m_edit.selectionStart(), m_edit.selectionLength());
    return text;
}

void TVKMEdit2::TBox::SetBoxText(const QString &Text) {
    m_edit.QLineEdit::setText(Text);
    // A number is read from its start: a text too long for the box shows its first characters.
    if (!m_edit.hasFocus())
        m_edit.setCursorPosition(0);
}

bool TVKMEdit2::TBox::BoxFits(const QString &Text) const {
    return m_edit.Fits(Text);
}

void TVKMEdit2::TBox::ShowValidity() {
    m_edit.Rebuild();
    m_edit.ShowTip();
}

int TVKMEdit2::TBox::BoxMaxLength() const {
    // QLineEdit's 32767 is its "no limit", which the model calls 0.
    const int length = m_edit.maxLength();
    return length >= 32767 ? 0 : length;
}

void TVKMEdit2::TBox::RebuildBox() {
    m_edit.Rebuild();
}

bool TVKMEdit2::TBox::BoxModified() const {
    return m_edit.isModified();
}

void TVKMEdit2::TBox::ClearBoxModified() {
    m_edit.setModified(false);
}

// ---- TVKMEdit3 -------------------------------------------------------------------------------

TVKMEdit3::TVKMEdit3(QWidget *Parent) : TVKMEdit2(TVKMEditModel::lvEdit3, Parent) {}

void TVKMEdit3::TakeInText() {
    Guarded([this] { m_model.Rerender(); });
    if (Entered())
        m_model.ShowExpression();
}

void TVKMEdit3::DoEnter() {
    // What was typed, to be read and mended, rather than the value it gave.
    m_model.ShowExpression();
    selectAll();
    emit OnEnter();
}

void TVKMEdit3::DoExit() {
    // The money reader's overflow and range errors stop the focus loss before the re-render and
    // OnExit, and go to the error handler instead of into Qt's event loop.
    if (!Guarded([this] { m_model.Rerender(); }))
        return;
    setCursorPosition(0);
    emit OnExit();
}

void TVKMEdit3::Refit() {
    // A new width or face may let the value's fixed form fit, or no longer.
    if (!m_model.Edited() && !m_model.ShowsExpression())
        Guarded([this] { m_model.Rerender(); });
}

void TVKMEdit3::resizeEvent(QResizeEvent *Event) {
    TVKMEdit2::resizeEvent(Event);
    Refit();
}

void TVKMEdit3::changeEvent(QEvent *Event) {
    TVKMEdit2::changeEvent(Event);
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange)
        Refit();
}
