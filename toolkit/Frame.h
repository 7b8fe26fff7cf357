// A frame: an etched rectangle that holds other controls, its caption set
// into the top edge.
#pragma once

#include <QFrame>
#include <QString>

namespace tovalesk {

class Frame : public QFrame {
    Q_OBJECT

public:
    explicit Frame(const QString& caption, QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace tovalesk
