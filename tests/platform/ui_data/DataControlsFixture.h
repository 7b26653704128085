/*
 * Gives the data control tests a real window bound to a three-record table through one data
 * source. A test places a control in the window, attaches it to the source, then moves the focus
 * in and out, since leaving a control is one of the moments its text reaches the field. Changes
 * made straight on the table travel the other way, through the source to the control. Exceptions
 * handed to the application are gathered as text in a list the tests compare.
 */
#pragma once

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace uidata {

// A window over a small memory table of suppliers, a spare edit to move the
// focus to, and a record of what reached the application's exception handler.
class DataControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler captures this fixture, so TearDown has to clear it before the fixture dies.
        platform::ui::Application::Instance().OnException = [this](QObject*, const std::exception& e) {
            errors << platform::ui::MessageOf(e);
        };
        using platform::db::FieldType;
        table.AddField("CODIGO", FieldType::Integer);
        table.AddField("NOME", FieldType::String, 30);
        table.AddField("VALOR", FieldType::Float);
        table.AddField("DATA", FieldType::Date);
        table.AddField("ATIVO", FieldType::String, 1);
        table.AddField("OBS", FieldType::Memo);
        table.AddField("CODIGO_UF", FieldType::Integer);
        table.Open();
        Add(1, "Frigorífico Sul", 10.5, QDate(2024, 3, 5), "S", "primeira linha", 41);
        Add(2, "Açougue Central", 3, QDate(2023, 12, 31), "N", QString(), 35);
        // Record 3 carries the gaps: an invalid date and a zero state code both leave their fields
        // null.
        Add(3, "Casa de Carnes", 7.25, QDate(), "S", QString(), 0);
        // Appending leaves the cursor on the last record; the tests count on starting at record 1.
        table.First();
        source.SetDataSet(&table);
        layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        layout->addWidget(other);
    }

    void TearDown() override { platform::ui::Application::Instance().OnException = nullptr; }

    void Add(int codigo, const QString& nome, double valor, const QDate& data, const QString& ativo,
             const QString& obs, int uf)
    {
        table.Append();
        table.FieldByName("CODIGO")->SetAsInteger(codigo);
        table.FieldByName("NOME")->SetAsString(nome);
        table.FieldByName("VALOR")->SetAsFloat(valor);
        if (data.isValid())
            table.FieldByName("DATA")->SetAsDateTime(QDateTime(data, QTime(0, 0)));
        table.FieldByName("ATIVO")->SetAsString(ativo);
        table.FieldByName("OBS")->SetAsString(obs);
        // Zero means no state, and the field is left untouched instead of storing 0.
        if (uf)
            table.FieldByName("CODIGO_UF")->SetAsInteger(uf);
        table.Post();
    }

    // Puts a control in the window, shows it and gives it the focus.
    template <class Control>
    Control* Place(Control* control)
    {
        layout->addWidget(control);
        ShowWindow();
        control->show();
        return control;
    }

    void ShowWindow()
    {
        if (window.isVisible())
            return;
        window.show();
        QApplication::setActiveWindow(&window);
        // A failed ASSERT here returns from this helper alone; the calling test carries on with
        // the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void Enter(QWidget* control)
    {
        // The Tab reason matters: a line edit entered this way selects its text, so typing
        // replaces the value.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
    }

    void Leave(QWidget* control)
    {
        other->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(control->hasFocus());
    }

    // The user types into a control that has the focus.
    void Type(QWidget* control, const QString& text)
    {
        Enter(control);
        Keys(control, text);
    }

    // Key presses carrying any characters (QTest's own handle ASCII only).
    static void Keys(QWidget* target, const QString& text)
    {
        for (QChar c : text) {
            // The character travels as the event's text with no real key code, which lets letters
            // such as ã through.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &release);
        }
    }

    platform::db::Field* F(const char* name) { return table.FieldByName(name); }

    // Members are destroyed in reverse order, so the window and the controls it owns go before the
    // source and the table.
    platform::db::MemTable table;
    platform::db::DataSource source;
    QWidget window;
    QVBoxLayout* layout = nullptr;
    QLineEdit* other = nullptr;
    QStringList errors;
};

}  // namespace uidata
