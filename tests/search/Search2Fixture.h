#pragma once

#include "Entry.h"
#include "LibraryApplication.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "search/SearchGrid.h"
#include "support/PluginSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The plug-in loaded in-process on a host connection of the test's own, with the three
// other search dialogs of the process.
class Search2Fixture : public testsupport::PluginSession
{
protected:
    Search2Fixture() : PluginSession(QStringLiteral("search_tests")) {}

    // Calls open, which shows dialog modally, and runs drive on the shown dialog from
    // inside its modal loop; drive must end the dialog. The timer lives for this call
    // only, so a drive can never act on a later call.
    template <typename Dialog, typename OpenCall>
    auto runDriven(Dialog &dialog, OpenCall open, const std::function<void(Dialog &)> &drive)
    {
        driven = false;
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        QObject::connect(timer.get(), &QTimer::timeout, &dialog, [&] {
            // A dialog's first search runs once its loop has started: let it run first.
            QCoreApplication::sendPostedEvents(&dialog, QEvent::MetaCall);
            if (!dialog.isVisible())
                return;
            driven = true;
            drive(dialog);
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                dialog.done(QDialog::Rejected);
            }
        });
        timer->start(0);
        return open();
    }

    // Answers every message box that opens while it lives with OK, keeping the texts.
    class MessageAnswerer
    {
    public:
        MessageAnswerer() : m_timer(std::make_unique<QTimer>())
        {
            m_timer->setInterval(5);
            QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    texts.append(box->text());
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                }
            });
            m_timer->start();
        }
        QStringList texts;

    private:
        std::unique_ptr<QTimer> m_timer;
    };

    // A real key press on whatever holds the focus in the window.
    static void press(QWidget &window, Qt::Key key)
    {
        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(target, key);
    }

    static void typeWord(QLineEdit *box, const QString &word)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, word);
    }

    static void clickTitle(search::SearchGrid *grid, int column)
    {
        QHeaderView *titles = grid->horizontalHeader();
        const QPoint at(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                        titles->height() / 2);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
    }

    static QPoint cellCentre(search::SearchGrid *grid, int row, int column)
    {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }

    // The display texts of one grid column, over the rows read so far.
    static QStringList columnTexts(const QAbstractItemModel &model, int column)
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out.append(model.index(r, column).data().toString());
        return out;
    }

    bool driven = false;
};
