#pragma once
// The typed edit's model on a plain text box, for the model tests that need no window.

#include "FormatTestLocales.h"
#include "VKMEditModel.h"
#include "VKMGlobals.h"

// What every model test starts from: US number formats, Enter moving the focus and the default
// read-only colour.
inline void ResetEditSettings() {
    SetFormatSettings(FormatTestLocales::Us());
    EnterMovesFocus = true;
    SetEditReadOnlyColour(DefaultEditReadOnlyColour);
}

// A plain text as the edit box, counting what the model does to it.
class FakeBox : public TVKMEditBox {
public:
    QString text;
    int maxLength = 0;
    int room = 0; // characters the box shows whole; 0 for any number
    int writes = 0;
    int rebuilds = 0;

    QString BoxText() const override { return text; }
    void SetBoxText(const QString &Text) override {
        text = Text;
        ++writes;
    }
    int BoxMaxLength() const override { return maxLength; }
    bool BoxFits(const QString &Text) const override { return room == 0 || Text.size() <= room; }
    void RebuildBox() override { ++rebuilds; }
};

// A TVKMEdit3 model of Kind, as a form sets it up.
struct Edit3 {
    FakeBox box;
    TVKMEditModel model{box, TVKMEditModel::lvEdit3};
    explicit Edit3(TEditType Kind = etString, int Decimals = 4) {
        model.SetDecimals(Decimals);
        model.SetEditType(Kind);
    }
    // The user types: the box changes behind the model's back.
    void Type(const QString &Text) { box.text = Text; }
    // Focus loss.
    void Leave() { model.Rerender(); }
};
