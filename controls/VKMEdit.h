#pragma once
// The typed edit controls: single-line boxes that know what kind of value they hold.
//
// TVKMEdit2 (a QLineEdit) adds the key filter of its EditType, alignment, a read-only mode with
// its own colours and Enter-to-next-field. TVKMEdit3 adds the stored value behind the text: on
// leaving the field a text the user changed is read into the value and written back in canonical
// form, and the program reads and writes numbers through AsInteger, AsFloat, AsDateTime and
// AsCurrency. The number of decimals only changes how a value is shown, never the value.
// Every decision lives in TVKMEditModel (VKMEditModel), which the control owns; the control only
// feeds it keys and focus changes and shows what it says.
//
// A text that is no value of the kind stays as typed, written in red, until it is mended; the
// command that reads the field refuses it with the model's ReadErrorMessage. A value is shown in
// the form that fits the box (FloatToShownText), and its start is always in view; while it is
// shown in scientific form for want of room, the tool tip adds its fixed form.
//
// Use the controls' own writers (SetText, SetReadOnly, SetAlignment, SetEditType, ...): QLineEdit's
// setText and setReadOnly reach the box behind the model's back.
//
// Two replaceable hooks, process-wide:
// - the error handler receives the text of an error that escapes the focus-loss handling (the
//   money reader's EIntOverflow and ERangeError) instead of letting it leave Qt's event handler;
//   by default it shows the text in an error box once the focus change is over. The application
//   installs its own error box through SetEditErrorHandler; tests install a recorder.
// - the beep handler sounds for every swallowed key; QApplication::beep by default.

#include "VKMEditModel.h"

#include <QColor>
#include <QLineEdit>

#include <functional>

using TEditErrorHandler = std::function<void(const QString &Message)>;
// Installs Handler (an empty one restores the default); returns the one it replaces.
TEditErrorHandler SetEditErrorHandler(TEditErrorHandler Handler);
using TEditBeepHandler = std::function<void()>;
TEditBeepHandler SetEditBeepHandler(TEditBeepHandler Handler);

class TVKMEdit2 : public QLineEdit {
    Q_OBJECT

public:
    explicit TVKMEdit2(QWidget *Parent = nullptr);
    ~TVKMEdit2() override;

    TEditType EditType() const { return m_model.EditType(); }
    // The model's kind change; an error it raises goes to the error handler once the kind has
    // changed (or, for the money reader's, instead of the change).
    void SetEditType(TEditType Value);
    const TKeySet &ValidKeys() const { return m_model.ValidKeys(); }
    void SetValidKeys(const TKeySet &Keys) { m_model.SetValidKeys(Keys); }

    TAlignment Alignment() const { return m_model.Alignment(); }
    void SetAlignment(TAlignment Value) { m_model.SetAlignment(Value); }
    bool ReadOnly() const { return m_model.ReadOnly(); }
    void SetReadOnly(bool Value) { m_model.SetReadOnly(Value); }
    bool UseReadOnlyColours() const { return m_model.UseReadOnlyColours(); }
    void SetUseReadOnlyColours(bool Value) { m_model.SetUseReadOnlyColours(Value); }
    TColor ReadOnlyOnColour() const { return m_model.ReadOnlyOnColour(); }
    void SetReadOnlyOnColour(TColor Value) { m_model.SetReadOnlyOnColour(Value); }
    TColor ReadOnlyOffColour() const { return m_model.ReadOnlyOffColour(); }
    void SetReadOnlyOffColour(TColor Value) { m_model.SetReadOnlyOffColour(Value); }
    TColor NormalColour() const { return m_model.NormalColour(); }
    // The box's colour (the Base role of its palette).
    TColor Colour() const { return m_model.Colour(); }
    void SetColour(TColor Value) { m_model.SetColour(Value); }

    // The tool tip: Hint, below it the expression that gave the value (while there is one), and
    // the value's fixed form while the box shows it in another form for want of room.
    void SetHint(const QString &Hint);

    TVKMEditModel &Model() { return m_model; }
    const TVKMEditModel &Model() const { return m_model; }

signals:
    // After the control's own focus handling.
    void OnEnter();
    void OnExit();
    // Every typed character after the key filter; a swallowed one arrives as character 0.
    void OnKeyPress(QChar Key);

protected:
    TVKMEdit2(TVKMEditModel::TLevel Level, QWidget *Parent);

    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    // The field's own entering and leaving, after QLineEdit's focus handling; TVKMEdit3 adds
    // reading and re-rendering.
    virtual void DoEnter();
    virtual void DoExit();
    // True between the field's entering and its leaving.
    bool Entered() const { return m_entered; }

    // Runs Action; an exception it throws goes to the error handler instead of on into Qt.
    // False when it threw.
    bool Guarded(const std::function<void()> &Action);

private:
    // The input method follows the model's kind.
    void KindChanged();

    // The QLineEdit as the model sees it.
    class TBox : public TVKMEditBox {
    public:
        explicit TBox(TVKMEdit2 &Edit) : m_edit(Edit) {}
        QString BoxText() const override;
        QString BoxTextKeptByTyping() const override;
        void SetBoxText(const QString &Text) override;
        int BoxMaxLength() const override;
        void RebuildBox() override;
        bool BoxModified() const override;
        void ClearBoxModified() override;
        bool BoxFits(const QString &Text) const override;
        void ShowValidity() override;

    private:
        TVKMEdit2 &m_edit;
    };

    void Rebuild();
    void ShowTip();
    // True when Text can be shown whole in the box as it is now.
    bool Fits(const QString &Text) const;
    // The box's colour as the palette in force shows it.
    void ShowColour();

    TBox m_box;
    QString m_hint;
    bool m_hintSet = false;
    bool m_entered = false; // between the field's enter and its exit

protected:
    TVKMEditModel m_model;
};

class TVKMEdit3 : public TVKMEdit2 {
    Q_OBJECT

public:
    explicit TVKMEdit3(QWidget *Parent = nullptr);

    // Text: reading refreshes the cached text from the box; writing does nothing when
    // the text equals the cached text, otherwise shows it and reads it into the value.
    QString Text() { return m_model.Text(); }
    void SetText(const QString &Value) { m_model.SetText(Value); }

    int AsInteger() const { return m_model.AsInteger(); }
    void SetAsInteger(int Value) { m_model.SetAsInteger(Value); }
    int AsCurrency() const { return m_model.AsCurrency(); }
    void SetAsCurrency(int Value) { m_model.SetAsCurrency(Value); }
    Extended AsFloat() const { return m_model.AsFloat(); }
    void SetAsFloat(Extended Value) { m_model.SetAsFloat(Value); }
    TDateTime AsDateTime() const { return m_model.AsDateTime(); }
    void SetAsDateTime(TDateTime Value) { m_model.SetAsDateTime(Value); }

    int Decimals() const { return m_model.Decimals(); }
    void SetDecimals(int Value) { m_model.SetDecimals(Value); }
    bool ZeroPad() const { return m_model.ZeroPad(); }
    void SetZeroPad(bool Value) { m_model.SetZeroPad(Value); }
    bool Commas() const { return m_model.Commas(); }
    void SetCommas(bool Value) { m_model.SetCommas(Value); }
    bool BlankIfZero() const { return m_model.BlankIfZero(); }
    void SetBlankIfZero(bool Value) { m_model.SetBlankIfZero(Value); }
    bool Monetary() const { return m_model.Monetary(); }
    void SetMonetary(bool Value) { m_model.SetMonetary(Value); }
    bool UseValues() const { return m_model.UseValues(); }
    void SetUseValues(bool Value) { m_model.SetUseValues(Value); }

    // Shows the stored value even when the last value write changed nothing, or the program had
    // emptied the field.
    void Reformat() { m_model.Reformat(); }
    // Reads a text the user has changed into the value and shows it in canonical form, as
    // leaving the field does; a command that reads the fields calls it first, so that the field
    // being edited counts with what it shows. A field the user is still in goes on showing the
    // expression that was typed.
    void TakeInText();
    // The expression typed into the field when its value came from one, else empty.
    QString Expression() const { return m_model.Expression(); }

protected:
    void DoEnter() override;
    void DoExit() override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    // Shows the value again in the form that fits, unless the user is changing the text.
    void Refit();
};
