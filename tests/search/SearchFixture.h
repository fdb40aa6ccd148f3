#pragma once

#include "Entry.h"
#include "LibraryApplication.h"
#include "db/Error.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/SearchGrid.h"
#include "support/PluginSession.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The plug-in loaded in-process on a host connection of the test's own, with the search
// dialog of the process.
class SearchFixture : public testsupport::PluginSession
{
protected:
    SearchFixture() : PluginSession(QStringLiteral("search_tests")) {}

    TF_PesquisaGlobal5 &dialog() { return *F_PesquisaGlobal5; }

    // The arguments of one Open.
    struct Call
    {
        Call(QString sql, int resultField = 1, int defaultField = 1, int defaultOperator = 1,
             pgStyle style = pgWordSearch, QString orderField = {})
            : sql(std::move(sql)), resultField(resultField), defaultField(defaultField),
              defaultOperator(defaultOperator), style(style), orderField(std::move(orderField))
        {}
        QString sql;
        int resultField, defaultField, defaultOperator;
        pgStyle style;
        QString orderField;
    };

    // Open as a caller makes it, with drive acting on the shown dialog from inside its
    // modal loop; drive must end the dialog.
    QVariant openDriven(const Call &call, const std::function<void(TF_PesquisaGlobal5 &)> &drive)
    {
        TF_PesquisaGlobal5 &f = dialog();
        driven = false;
        // Local, so that a drive never outlives the call it was meant for.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &f, [&] {
            if (!f.isVisible())
                return;
            driven = true;
            drive(f);
            if (f.isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                f.done(QDialog::Rejected);
            }
        });
        timer.start(0);
        const QVariant result = f.Open(call.sql, call.resultField, call.defaultField, call.defaultOperator,
                                       call.style, call.orderField);
        EXPECT_TRUE(driven) << "the dialog never showed";
        return result;
    }

    // A real key press on whatever holds the focus in the dialog.
    static void press(TF_PesquisaGlobal5 &f, Qt::Key key)
    {
        QWidget *target = f.focusWidget() ? f.focusWidget() : &f;
        QTest::keyClick(target, key);
    }

    static void typeWord(TF_PesquisaGlobal5 &f, const QString &word)
    {
        f.Word_Search->setFocus();
        f.Word_Search->selectAll();
        QTest::keyClick(f.Word_Search, Qt::Key_Delete);
        for (const QChar c : word) {
            // QTest maps only ASCII to key codes; other letters arrive as text.
            if (c.unicode() < 0x80)
                QTest::keyClick(f.Word_Search, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, f.Word_Search, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    static void clickTitle(TF_PesquisaGlobal5 &f, int column)
    {
        QHeaderView *titles = f.DBGrid1->horizontalHeader();
        const QPoint at(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                        titles->height() / 2);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
    }

    // The display texts of one grid column, over the rows read so far.
    static QStringList columnTexts(TF_PesquisaGlobal5 &f, int column)
    {
        QStringList out;
        for (int r = 0; r < f.DataSource1.rowCount(); ++r)
            out.append(f.DataSource1.index(r, column).data().toString());
        return out;
    }

    static int linesStartingWith(const QStringList &lines, const QString &head)
    {
        int n = 0;
        for (const QString &line : lines)
            n += line.startsWith(head) ? 1 : 0;
        return n;
    }

    bool driven = false;
};
