#pragma once

#include "platform/db/Query.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QVariantList>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// The filter dialog of the older list windows: a free selection criterion in
// a memo, buttons that append field comparisons to it, and a sort order.
// Filtro returns the new statement; the caller applies it. Created by the
// caller for one use.
class TF_FiltroGlobal : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QObject* owner = nullptr);

    // Set by the caller before Filtro.
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // The statement built on OK.
    QString ResultCommand;
    // One row per parameter of the caller's query: {value, name, data type
    // (platform::db::FieldType as an integer)}.
    QList<QVariantList> ParametersValues;
    int ParametersCount = 0;

    // With Oculto the current criterion is applied at once without showing
    // the dialog; a rejected criterion then ends the caller's action with the
    // silent abort after the message. Returns the new statement, or the
    // query's current SQL text when the dialog was cancelled.
    QString Filtro(platform::db::Query& MainTable, bool Oculto);

    // The sort entries as the caller remembers them ("CODIGO desc" entries
    // quoted, as a comma text).
    QString OrderCommaText() const;
    void SetOrderCommaText(const QString& text);

    void B_OKClick();
    void B_CancelaClick();
    void B_LimparClick();
    void B_RestaurarClick();
    void B_adicionaClick();
    void B_RemoveClick();
    // Comparison buttons: ask for a value, append `"field" op value`.
    void Expressao(const QString& caption, const QString& operador);
    // Like buttons: 1 Iniciado por, 2 Contendo, 3 Finalizado por.
    void ExpressaoLike(int tipo);
    void SpeedButton12Click();  // Período
    void AppendFragment(const QString& fragment);

    QTabWidget* PageControl1 = nullptr;
    QListWidget* ListFieldWhere = nullptr;
    QPlainTextEdit* MemoWhere = nullptr;
    QPushButton* B_Limpar = nullptr;
    QPushButton* B_Restaurar = nullptr;
    QToolButton* SpeedButton3 = nullptr;   // =
    QToolButton* SpeedButton6 = nullptr;   // <>
    QToolButton* SpeedButton14 = nullptr;  // <
    QToolButton* SpeedButton16 = nullptr;  // >
    QToolButton* SpeedButton13 = nullptr;  // <=
    QToolButton* SpeedButton15 = nullptr;  // >=
    QToolButton* SpeedButton7 = nullptr;   // Iniciado por
    QToolButton* SpeedButton11 = nullptr;  // Contendo
    QToolButton* SpeedButton10 = nullptr;  // Finalizado por
    QToolButton* SpeedButton12 = nullptr;  // Período
    QToolButton* SpeedButton9 = nullptr;   // E
    QToolButton* SpeedButton8 = nullptr;   // OU
    QToolButton* SpeedButton4 = nullptr;   // (
    QToolButton* SpeedButton5 = nullptr;   // )
    QListWidget* ListFieldOrder = nullptr;
    QListWidget* ListFieldOrderSelect = nullptr;
    QPushButton* B_adiciona = nullptr;
    QPushButton* B_Remove = nullptr;
    QCheckBox* ckDesc = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;

    platform::db::Query Query1;

private:
    QString Criterio() const;
    QString ListaOrdem() const;
    // The server's names of the list's columns: all a free condition may read.
    QStringList ColunasDaLista() const;
    // Opens the statement read-only with no rows; a failure shows the
    // database's message and ends the click, the dialog stays open.
    void TestaComando(const QString& teste);
    [[noreturn]] void RecusaCriterio(const QString& motivo);
    // The field selected in ListFieldWhere, nullptr when none.
    platform::db::Field* CampoSelecionado() const;
    QString ColunaDoCampo(const platform::db::Field& campo) const;
    // What a field-list entry shows: the field's caption (with " desc" kept).
    QString Legenda(const QString& entrada) const;
    void AdicionaEntrada(QListWidget& lista, const QString& entrada) const;
    // A typed value written as SQL by the field's type; an unreadable date
    // shows its message and ends the click.
    QString FormataValor(const platform::db::Field& campo, const QString& valor) const;

    platform::db::Query* MTable = nullptr;
    QString StrWhere;
};

namespace korva {

// A string list as one comma text: entries holding a blank, a comma or a
// double quote are enclosed in double quotes, inner quotes doubled.
QString CommaText(const QStringList& entries);
// The inverse; unquoted blanks separate entries too.
QStringList FromCommaText(const QString& text);

}  // namespace korva
