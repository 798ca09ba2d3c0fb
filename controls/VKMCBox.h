#pragma once

#include <QCheckBox>
#include <QIcon>

enum THorizontalAlignment { haLeft, haCenter, haRight };
enum TVerticalAlignment { vaTop, vaCenter, vaBottom };

// Where a check box puts its caption or picture inside the room beside its indicator (or inside
// the bevel of its push-button look).
Qt::Alignment CheckBoxAlignment(THorizontalAlignment horizontal, TVerticalAlignment vertical);

// A check box whose caption can be aligned and word-wrapped, that can look like a push button
// which stays down while checked, that can show a picture instead of its caption, and that can be
// made read-only: then clicks, the space key and its accelerator change nothing and emit no
// clicked(), while the program can still set the state. The whole control is the click target.
class TVKMCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit TVKMCheckBox(QWidget *parent = nullptr);
    explicit TVKMCheckBox(const QString &caption, QWidget *parent = nullptr);

    THorizontalAlignment HorAlignment() const { return m_horAlignment; }
    void SetHorAlignment(THorizontalAlignment alignment);

    TVerticalAlignment VerAlignment() const { return m_verAlignment; }
    void SetVerAlignment(TVerticalAlignment alignment);

    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wrap);

    bool LikeButton() const { return m_likeButton; }
    void SetLikeButton(bool likeButton);

    // Shown at its own size in place of the caption; a null icon shows the caption again.
    QIcon Picture() const { return m_picture; }
    void SetPicture(const QIcon &picture);

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    QSize sizeHint() const override;

protected:
    // Runs whenever the picture changes: the size and the look follow it.
    virtual void PictureChanged();

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;

private:
    QSize PictureSize() const;
    QSize ContentSize() const;
    void Relayout();

    THorizontalAlignment m_horAlignment = haLeft;
    TVerticalAlignment m_verAlignment = vaCenter;
    bool m_wordWrap = false;
    bool m_likeButton = false;
    bool m_readOnly = false;
    QIcon m_picture;
};
