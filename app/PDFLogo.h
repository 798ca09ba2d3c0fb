#pragma once
// The maker's logo on the sheet: large teal serif letters standing out of a black panel with an
// aqua highlight and a navy shadow, inside a navy border. The look belongs to the label alone
// (its own palette, font and painting), so none of it reaches its tool tip or any other widget.

#include <QLabel>

class TPDFLogo : public QLabel {
    Q_OBJECT

public:
    explicit TPDFLogo(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
