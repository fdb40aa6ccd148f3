#pragma once

#include <QWidget>

class QTableView;

namespace framework {

// The footer row of the inconsistency grid: a summary text drawn under one column,
// following the column as it is resized or scrolled.
class InconsistFooter : public QWidget
{
    Q_OBJECT
public:
    InconsistFooter(QTableView *view, int column, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTableView *m_view;
    int m_column;
    QString m_text;
};

} // namespace framework
