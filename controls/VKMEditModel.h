#pragma once
// The typed edit's model: kind, key filter, stored values, format options, read-only
// colours. TVKMEdit2 and TVKMEdit3 (VKMEdit) own one and only wire it to the screen; tests drive
// it without a window through a TVKMEditBox of their own.
//
//   typed key --FilterKey--> pass / swallow with a beep / move to the next field
//   box text  --ReadValue--> stored integer, float or date-time   (TextToInt, TextToReal, ...)
//   stored value --FormatValue--> text shown in the box
//
// The stored value is what the program computes with, so the text shown never changes it: a real
// holds what was typed or written at full precision, and its decimals only change how it is
// shown. The text is read into the value only when it is not the text the model last showed,
// that is when the user has changed it (Rerender takes such a text in before showing anything).
// A value-holding field the program emptied (SetText of the empty text) stays empty through
// re-renders for new options until a value is written, Reformat is called or the user types.
//
// A number field also takes an expression (VKMExpression: "1/6", "sqrt(12)", "30%"): its value is
// what the expression gives, and Expression() keeps the text, which the box shows again while the
// user is in the field (ShowExpression) and the tool tip shows beside the value. An expression
// that gives no value is not Valid() either, and ReadErrorMessage says where it went wrong.
//
// A number field whose text cannot be read as its kind's value (letters, grouping, a number beyond
// the extended range, a whole-number field's 2.5 or 2147483648, an empty text without BlankIfZero)
// keeps the text as typed and is not Valid(); its value is 0, and ReadErrorMessage says why, for
// the command that reads the field to refuse it. Nothing is ever turned into 0 on the screen.
//
// A real value switched to a whole-number kind shows its rounded whole number, but the real value
// stays behind it: switching back to a real kind shows it again at full precision, until the user
// types or the program writes a value. A real that rounds to no 32-bit whole number shows its own
// digits and is not valid in the whole-number kind.
//
// All parsing and formatting goes through the conversion routines (VKMConvert, VkmDateTime,
// VKMFinancials) and so through the locale settings of VKMGlobals.

#include "VKMEditKeys.h"
#include "VKMGlobals.h"

#include <QString>

#include <optional>

// Enter in any typed edit moves the focus to the next field. Never changed by the program.
extern bool EnterMovesFocus;
// BlankIfZero treats a float, date or time of smaller magnitude as zero.
extern const Extended BlankTolerance;

// Why a field's text is not a value of its kind.
enum TReadError {
    reNone,       // the text is a value
    reEmpty,      // nothing but blanks, in a field that does not show 0 as empty
    reNotANumber, // no number, or one beyond the extended range
    reNotWhole,   // a number, but no 32-bit whole number
    reExpression  // an expression that gives no value (the reader's error says why)
};

// Text as a 32-bit whole number: blanks around it are fine; a real number or an expression
// (ReadNumberText) whose value is whole and within -2147483648..2147483647 ("17", "+17", "2e3",
// "5.0", "10^6", "2*50"), never hexadecimal ("$11"). reNone with Value set, or why it is none
// (Value then unchanged; Detail, when given, gets the reader's error for reExpression). Expression,
// when given, says whether the text was an expression.
TReadError ReadWholeNumber(const QString &Text, int &Value, QString *Detail = nullptr,
                           bool *Expression = nullptr);

// The message for a field captioned Name whose text Text gave Error (empty for reNone): it names
// the field and, where that says more, the text (cut short when it is long); for reExpression
// Detail, the reader's error ("B: cannot read ')' at position 7 in "(1+2))"").
QString ReadErrorMessage(TReadError Error, const QString &Name, const QString &Text,
                         const QString &Detail = QString());

// What the key filter does with a typed character.
enum TKeyAction {
    kaPass,     // the key goes on to the key-press event and into the box
    kaSwallow,  // the key becomes 0, with a beep
    kaNextField // the key becomes 0 and the focus moves on to the next tab stop (Enter)
};

// The edit box the model reads and writes: a QLineEdit in the program, a plain text in tests.
class TVKMEditBox {
public:
    virtual ~TVKMEditBox() = default;
    virtual QString BoxText() const = 0;
    // The text a typed character keeps: the box's text without its selection, which the
    // character replaces. A plain text box has no selection.
    virtual QString BoxTextKeptByTyping() const { return BoxText(); }
    virtual void SetBoxText(const QString &Text) = 0;
    // The maximum length, 0 for none.
    virtual int BoxMaxLength() const = 0;
    // Alignment, read-only state and colour have changed: show them.
    virtual void RebuildBox() = 0;
    // True once the user has edited the text since the model last wrote or read it, even when
    // the edits end in the same text (a QLineEdit's modified flag); a plain text box has none.
    virtual bool BoxModified() const { return false; }
    virtual void ClearBoxModified() {}
    // True when Text can be shown whole in the box; a plain text box has room for any.
    virtual bool BoxFits(const QString &Text) const {
        (void)Text;
        return true;
    }
    // The field's text has become a value, or a text that is none, or the value's whole text
    // (WholeText) has changed: show it.
    virtual void ShowValidity() {}
};

class TVKMEditModel {
public:
    // TVKMEdit2 starts as etPositive without values in use; TVKMEdit3 as etString with them.
    enum TLevel { lvEdit2, lvEdit3 };

    TVKMEditModel(TVKMEditBox &Box, TLevel Level);
    TVKMEditModel(const TVKMEditModel &) = delete;
    TVKMEditModel &operator=(const TVKMEditModel &) = delete;

    // ---- Kind and key filter ----------------------------------------------------------------
    TEditType EditType() const { return m_editType; }
    // The one kind change of both edits. A TVKMEdit2 model takes Kind and its ValidKeys. A
    // TVKMEdit3 model first takes in an edited text under the old kind (letting the money reader's
    // errors through, with the kind unchanged), then takes Kind, carries the value over and
    // re-renders. A text the old kind could not read is read again by the new one. Nothing
    // happens when Kind is the current kind.
    void SetEditType(TEditType Kind);

    const TKeySet &ValidKeys() const { return m_validKeys; }
    void SetValidKeys(const TKeySet &Keys) { m_validKeys = Keys; }
    TKeyAction FilterKey(QChar Key) const;

    // ---- Window side (TVKMEdit2) ------------------------------------------------------------
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment Value);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool Value);
    bool UseReadOnlyColours() const { return m_useReadOnlyColours; }
    void SetUseReadOnlyColours(bool Value);
    TColor ReadOnlyOnColour() const { return m_readOnlyOnColour; }
    void SetReadOnlyOnColour(TColor Value);
    TColor ReadOnlyOffColour() const { return m_readOnlyOffColour; }
    void SetReadOnlyOffColour(TColor Value);
    TColor NormalColour() const { return m_normalColour; }
    // The box's colour.
    TColor Colour() const { return m_colour; }
    void SetColour(TColor Value);
    void ApplyReadOnlyColour();

    // ---- Values (TVKMEdit3) -----------------------------------------------------------------
    // Refreshes the cached text from the box and returns it.
    QString Text();
    // Nothing when Text equals the cached text; otherwise shows it and reads it.
    void SetText(const QString &Text);
    QString CachedText() const { return m_cachedText; }

    int AsInteger() const { return m_integer; }
    void SetAsInteger(int Value);
    int AsCurrency() const { return m_integer; }
    void SetAsCurrency(int Value);
    Extended AsFloat() const;
    void SetAsFloat(Extended Value);
    TDateTime AsDateTime() const { return m_dateTime; }
    void SetAsDateTime(TDateTime Value);

    // Text to value; lets TextToCents's EIntOverflow and ERangeError through.
    void ReadValue();
    // False while the text is not a value of the kind (see above); the value is then 0.
    bool Valid() const { return m_readError == reNone; }
    TReadError ReadError() const { return m_readError; }
    // ReadErrorMessage for this field's text, the field being captioned Name.
    QString ReadErrorMessage(const QString &Name) const;
    // The expression that gave the value, as typed (without the blanks around it); empty when the
    // text was a plain number, or the value was written by the program.
    QString Expression() const { return m_expression; }
    // Shows the expression again in place of the value's text, as the text the model last
    // showed (so that it counts as not edited); nothing when there is none.
    void ShowExpression();
    // True while the box shows the expression.
    bool ShowsExpression() const {
        return !m_expression.isEmpty() && m_box.BoxText() == m_expression;
    }
    // The value as its decimals write it, when the box shows it in another form because that one
    // does not fit; empty otherwise. For a tool tip.
    QString WholeText() const;
    // Value to text; throws ERangeError for ZeroPad with a maximum length above 255.
    QString FormatValue() const;
    // True when the user has changed the text: it is not the text the model last showed or
    // read, or the user has typed since (perhaps the same text again).
    bool Edited() const { return m_box.BoxModified() || m_box.BoxText() != m_shownText; }
    // Takes in an edited text, then shows the stored value in canonical form; a field the
    // program emptied stays empty. The focus loss, option changes and the calculate command's
    // reading of the fields all come here.
    void Rerender();
    // Rerender, and shows the stored value even in a field the program emptied.
    void Reformat();

    int Decimals() const { return m_decimals; }
    void SetDecimals(int Value); // 0..255 (a byte); other values are cut to that range
    bool ZeroPad() const { return m_zeroPad; }
    void SetZeroPad(bool Value);
    bool Commas() const { return m_commas; }
    void SetCommas(bool Value);
    bool BlankIfZero() const { return m_blankIfZero; }
    void SetBlankIfZero(bool Value);
    bool Monetary() const { return m_monetary; }
    void SetMonetary(bool Value);
    bool UseValues() const { return m_useValues; }
    void SetUseValues(bool Value);

private:
    // Stores Kind and its ValidKeys.
    void SetKind(TEditType Kind);
    // Carries the stored value from the kind From over to the current kind.
    void CarryOver(TEditType From);
    // Shows a value the program has just written: Reformat, over whatever the box holds.
    void ShowValue();
    void SetReadError(TReadError Error);
    // Shows Text as it is, a text the model does not read again.
    void ShowText(const QString &Text);

    TVKMEditBox &m_box;
    const TLevel m_level;

    TEditType m_editType = etPositive;
    TKeySet m_validKeys;

    TAlignment m_alignment = taLeftJustify;
    bool m_readOnly = false;
    bool m_useReadOnlyColours = false;
    TColor m_readOnlyOnColour;
    TColor m_readOnlyOffColour = clWindow;
    TColor m_colour = clWindow;
    TColor m_normalColour = clWindow;

    int m_integer = 0;
    Extended m_float = 0;
    // The real value behind a whole-number view of it, while neither the user nor the program has
    // changed it.
    std::optional<Extended> m_keptFloat;
    TReadError m_readError = reNone;
    QString m_readDetail; // the expression reader's error, for reExpression
    QString m_expression;
    TDateTime m_dateTime = 0;
    QString m_cachedText;
    QString m_shownText;  // what the model last put into the box or read from it
    bool m_blank = false; // emptied by the program: stays empty until a value is shown
    int m_decimals = 4;
    bool m_zeroPad = false;
    bool m_commas = false;
    bool m_blankIfZero = false;
    bool m_monetary = false;
    bool m_useValues = true;
};
