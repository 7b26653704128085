/*
 * Lets the user compose a free condition and a sort order for a list query, and returns that query
 * wrapped in them. Filtro loads the fields and parameters of the query, then either shows the
 * dialog or runs the OK step directly. The operator buttons turn a selected field and a typed
 * value into text appended to MemoWhere, which the user can also edit by hand. B_OKClick joins the
 * condition, CONDICAO_EXTRA and the order around SQL_MAINTABLE and tries the result on the server
 * before it ends the dialog. Refused values and criteria leave by an abort exception, so the code
 * after them does not run.
 */
#include "src/foundation/forms/C_FiltroGlobal.h"

#include "platform/db/Conversions.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_FiltroGlobalCriterio.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/MenuPopup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::Field;
using platform::db::FieldType;
using platform::ui::On;

namespace korva {

// Writes a list as one comma-separated line that FromCommaText can split again. The entries NOME
// and DATA desc become NOME,"DATA desc", because a bare space would split the second one.
QString CommaText(const QStringList& entries)
{
    QStringList parts;
    for (const QString& entry : entries) {
        // An empty entry is quoted too: FromCommaText skips runs of separators, so a bare empty
        // entry would vanish on reading.
        const bool quote = entry.contains(u' ') || entry.contains(u',') || entry.contains(u'"') || entry.isEmpty();
        parts << (quote ? CitaNome(entry) : entry);
    }
    return parts.join(u',');
}

// Splits a line at commas and spaces alike, except inside double quotes. The text A,"B desc" gives
// A and B desc, and an empty text gives an empty list.
QStringList FromCommaText(const QString& text)
{
    QStringList entries;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // A run of separators counts as one, so A,,B gives two entries and trailing commas add
        // none.
        while (i < n && (text.at(i) == u' ' || text.at(i) == u','))
            ++i;
        if (i >= n)
            break;
        QString entry;
        if (text.at(i) == u'"') {
            // Starts after the opening quote. If no closing quote follows, the entry takes the
            // rest of the text.
            for (++i; i < n; ++i) {
                if (text.at(i) == u'"') {
                    // Two quotes in a row stand for one quote inside the entry: "a""b" reads as
                    // a"b. The extra step here and the loop's own step together pass both
                    // characters.
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        entry += u'"';
                        ++i;
                        continue;
                    }
                    // Moves past the closing quote; otherwise the outer loop would take it for the
                    // start of another quoted entry.
                    ++i;
                    break;
                }
                entry += text.at(i);
            }
        } else {
            while (i < n && text.at(i) != u',' && text.at(i) != u' ')
                entry += text.at(i++);
        }
        entries << entry;
    }
    return entries;
}

}  // namespace korva

namespace {

// Marks a descending entry in the order list and is also the SQL text written after the column.
// The leading space belongs to it, so chopping its length leaves the bare field name. The tests
// against it are case-sensitive.
const QString kDesc = QStringLiteral(" desc");

QToolButton* BotaoOperador(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QPushButton* Botao(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // A QDialog lets Enter press an auto-default push button; with this off, Enter in a list does
    // not trigger one of these buttons.
    button->setAutoDefault(false);
    return button;
}

// An entry of the field lists is a field name (with " desc" in the order);
// the item shows its caption and keeps the name.
QStringList Entradas(const QListWidget& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        const QVariant name = list.item(i)->data(Qt::UserRole);
        // Items made by AdicionaEntrada carry the field name in UserRole; the shown text serves
        // only when an item has no such data.
        entries << (name.isValid() ? name.toString() : list.item(i)->text());
    }
    return entries;
}

// A typed value that is a plain number is written as it is; anything else
// becomes an escaped literal that the server converts or refuses.
QString Literal(const QString& valor)
{
    // Accepts an optional sign, digits and an optional point with decimals. So -3.5 goes out bare,
    // while 1,5 and 1e3 are quoted as text.
    static const QRegularExpression numero(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    if (numero.match(valor.trimmed()).hasMatch())
        return valor.trimmed();
    QString dobrado = valor;
    // A quote inside the value is doubled so that it does not end the literal: D'Avila becomes
    // 'D''Avila'.
    dobrado.replace(u'\'', QStringLiteral("''"));
    return u'\'' + dobrado + u'\'';
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QObject* owner) : platform::ui::Form(owner)
{
    SetName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(QStringLiteral("Filtro"));
    setSizeGripEnabled(false);
    resize(560, 420);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Criterion page.
    auto* paginaCriterio = new QWidget(PageControl1);
    ListFieldWhere = new QListWidget(paginaCriterio);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    // The lists of available fields sort by the caption shown, so a row number says nothing about
    // the field's position in the query.
    ListFieldWhere->setSortingEnabled(true);
    MemoWhere = new QPlainTextEdit(paginaCriterio);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    B_Limpar = Botao(paginaCriterio, QStringLiteral("B_Limpar"), QStringLiteral("&Limpar"));
    B_Restaurar = Botao(paginaCriterio, QStringLiteral("B_Restaurar"), QStringLiteral("&Restaurar"));

    auto* operadores = new QGroupBox(QStringLiteral("Operadores"), paginaCriterio);
    SpeedButton3 = BotaoOperador(operadores, QStringLiteral("SpeedButton3"), QStringLiteral("="), QStringLiteral("Igual"));
    SpeedButton6 = BotaoOperador(operadores, QStringLiteral("SpeedButton6"), QStringLiteral("<>"), QStringLiteral("Diferente"));
    SpeedButton14 = BotaoOperador(operadores, QStringLiteral("SpeedButton14"), QStringLiteral("<"), QStringLiteral("Menor"));
    SpeedButton16 = BotaoOperador(operadores, QStringLiteral("SpeedButton16"), QStringLiteral(">"), QStringLiteral("Maior"));
    SpeedButton13 = BotaoOperador(operadores, QStringLiteral("SpeedButton13"), QStringLiteral("<="), QStringLiteral("Menor ou Igual"));
    SpeedButton15 = BotaoOperador(operadores, QStringLiteral("SpeedButton15"), QStringLiteral(">="), QStringLiteral("Maior ou Igual"));
    SpeedButton7 = BotaoOperador(operadores, QStringLiteral("SpeedButton7"), QStringLiteral("Iniciado por"), QString());
    SpeedButton11 = BotaoOperador(operadores, QStringLiteral("SpeedButton11"), QStringLiteral("Contendo"), QString());
    SpeedButton10 = BotaoOperador(operadores, QStringLiteral("SpeedButton10"), QStringLiteral("Finalizado por"), QString());
    SpeedButton12 = BotaoOperador(operadores, QStringLiteral("SpeedButton12"), QStringLiteral("Período"), QString());
    SpeedButton9 = BotaoOperador(operadores, QStringLiteral("SpeedButton9"), QStringLiteral("E"), QString());
    SpeedButton8 = BotaoOperador(operadores, QStringLiteral("SpeedButton8"), QStringLiteral("OU"), QString());
    SpeedButton4 = BotaoOperador(operadores, QStringLiteral("SpeedButton4"), QStringLiteral("("), QStringLiteral("Abre Parênteses"));
    SpeedButton5 = BotaoOperador(operadores, QStringLiteral("SpeedButton5"), QStringLiteral(")"), QStringLiteral("Fecha Parênteses"));
    auto* grade = new QGridLayout(operadores);
    const QList<QToolButton*> botoes = {SpeedButton3,  SpeedButton6,  SpeedButton14, SpeedButton16, SpeedButton13,
                                        SpeedButton15, SpeedButton7,  SpeedButton11, SpeedButton10, SpeedButton12,
                                        SpeedButton9,  SpeedButton8,  SpeedButton4,  SpeedButton5};
    // Fills two columns row by row, so the order of botoes decides the layout: index 5,
    // SpeedButton15, lands in row 2, column 1.
    for (int i = 0; i < botoes.size(); ++i)
        grade->addWidget(botoes[i], i / 2, i % 2);

    auto* criterio = new QGridLayout(paginaCriterio);
    criterio->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), paginaCriterio), 0, 0);
    criterio->addWidget(new QLabel(QStringLiteral("Critério"), paginaCriterio), 0, 1);
    criterio->addWidget(ListFieldWhere, 1, 0);
    criterio->addWidget(MemoWhere, 1, 1);
    criterio->addWidget(operadores, 1, 2);
    auto* memoBotoes = new QHBoxLayout;
    memoBotoes->addStretch();
    memoBotoes->addWidget(B_Limpar);
    memoBotoes->addWidget(B_Restaurar);
    criterio->addLayout(memoBotoes, 2, 1);
    PageControl1->addTab(paginaCriterio, QStringLiteral("Critério de Seleção"));

    // Sort page.
    auto* paginaOrdem = new QWidget(PageControl1);
    ListFieldOrder = new QListWidget(paginaOrdem);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->setSortingEnabled(true);
    // Left unsorted, unlike the other field lists, because the sequence of its items is the
    // sequence of the ORDER BY columns.
    ListFieldOrderSelect = new QListWidget(paginaOrdem);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    B_adiciona = Botao(paginaOrdem, QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"));
    B_Remove = Botao(paginaOrdem, QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"));
    ckDesc = new QCheckBox(QStringLiteral("Decrescente"), paginaOrdem);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    auto* ordem = new QGridLayout(paginaOrdem);
    ordem->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), paginaOrdem), 0, 0);
    ordem->addWidget(new QLabel(QStringLiteral("Classificar por"), paginaOrdem), 0, 2);
    ordem->addWidget(ListFieldOrder, 1, 0);
    auto* setas = new QVBoxLayout;
    setas->addStretch();
    setas->addWidget(B_adiciona);
    setas->addWidget(B_Remove);
    setas->addWidget(ckDesc);
    setas->addStretch();
    ordem->addLayout(setas, 1, 1);
    ordem->addWidget(ListFieldOrderSelect, 1, 2);
    PageControl1->addTab(paginaOrdem, QStringLiteral("Classificação"));

    B_OK = Botao(this, QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = Botao(this, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(B_OK);
    barra->addWidget(B_Cancela);
    barra->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(PageControl1, 1);

    On(B_OK, &QPushButton::clicked, this, &TF_FiltroGlobal::B_OKClick);
    On(B_Cancela, &QPushButton::clicked, this, &TF_FiltroGlobal::B_CancelaClick);
    korva::EscClica(*this, B_Cancela);
    On(B_Limpar, &QPushButton::clicked, this, &TF_FiltroGlobal::B_LimparClick);
    On(B_Restaurar, &QPushButton::clicked, this, &TF_FiltroGlobal::B_RestaurarClick);
    On(B_adiciona, &QPushButton::clicked, this, &TF_FiltroGlobal::B_adicionaClick);
    On(B_Remove, &QPushButton::clicked, this, &TF_FiltroGlobal::B_RemoveClick);
    On(ListFieldOrder, &QListWidget::itemDoubleClicked, this, &TF_FiltroGlobal::B_adicionaClick);
    On(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, &TF_FiltroGlobal::B_RemoveClick);

    const auto comparacao = [this](QToolButton* button, const QString& caption, const QString& operador) {
        // The caption and operator are captured by value, since the click comes long after the
        // constructor's arguments are gone.
        On(button, &QToolButton::clicked, [this, caption, operador] { Expressao(caption, operador); });
    };
    comparacao(SpeedButton3, QStringLiteral("Valor igual a"), QStringLiteral("="));
    comparacao(SpeedButton6, QStringLiteral("Diferente de"), QStringLiteral("<>"));
    comparacao(SpeedButton14, QStringLiteral("Menor que"), QStringLiteral("<"));
    comparacao(SpeedButton16, QStringLiteral("Maior que"), QStringLiteral(">"));
    comparacao(SpeedButton13, QStringLiteral("Menor ou igual a"), QStringLiteral("<="));
    comparacao(SpeedButton15, QStringLiteral("Maior ou igual a"), QStringLiteral(">="));
    // The numbers 1, 2 and 3 tell ExpressaoLike where the wildcard goes, and must match the order
    // of its list of captions.
    On(SpeedButton7, &QToolButton::clicked, [this] { ExpressaoLike(1); });
    On(SpeedButton11, &QToolButton::clicked, [this] { ExpressaoLike(2); });
    On(SpeedButton10, &QToolButton::clicked, [this] { ExpressaoLike(3); });
    On(SpeedButton12, &QToolButton::clicked, this, &TF_FiltroGlobal::SpeedButton12Click);
    // Fragments are joined to the memo without a separator, so each one brings its own spaces.
    On(SpeedButton9, &QToolButton::clicked, [this] { AppendFragment(QStringLiteral(" AND ")); });
    On(SpeedButton8, &QToolButton::clicked, [this] { AppendFragment(QStringLiteral(" OR ")); });
    On(SpeedButton4, &QToolButton::clicked, [this] { AppendFragment(QStringLiteral(" ( ")); });
    On(SpeedButton5, &QToolButton::clicked, [this] { AppendFragment(QStringLiteral(" ) ")); });
}

QString TF_FiltroGlobal::OrderCommaText() const { return korva::CommaText(Entradas(*ListFieldOrderSelect)); }

// Replaces the chosen order with the entries of a text in the form OrderCommaText gives. It may
// run before Filtro: without MTable the items show field names, and Filtro later rebuilds them
// with captions.
void TF_FiltroGlobal::SetOrderCommaText(const QString& text)
{
    ListFieldOrderSelect->clear();
    for (const QString& entrada : korva::FromCommaText(text))
        AdicionaEntrada(*ListFieldOrderSelect, entrada);
}

// Gives the text shown for an entry. The descending mark is taken off for the field lookup and put
// back afterwards, so DATA desc is looked up as DATA. A name that is not found is shown as it is.
QString TF_FiltroGlobal::Legenda(const QString& entrada) const
{
    const bool desc = entrada.endsWith(kDesc);
    const QString nome = desc ? entrada.chopped(kDesc.size()) : entrada;
    const Field* campo = MTable ? MTable->FindField(nome) : nullptr;
    return (campo ? campo->DisplayLabel() : nome) + (desc ? kDesc : QString());
}

void TF_FiltroGlobal::AdicionaEntrada(QListWidget& lista, const QString& entrada) const
{
    // Passing the list to the constructor inserts the item and makes the list its owner.
    auto* item = new QListWidgetItem(Legenda(entrada), &lista);
    item->setData(Qt::UserRole, entrada);
}

// Returns the new command when the criterion is accepted, or the query's present SQL when the
// dialog is cancelled, so the caller gets a complete statement in both cases. SQL_MAINTABLE and
// CONDICAO_EXTRA are read but not set here and must hold their values before the call. MTable
// keeps the address of the query, which therefore has to live as long as this form uses it.
QString TF_FiltroGlobal::Filtro(platform::db::Query& MainTable, bool Oculto)
{
    MTable = &MainTable;
    ParametersValues.clear();
    ParametersCount = MainTable.Params().Count();
    for (int i = 0; i < ParametersCount; ++i) {
        const platform::db::Param* param = MainTable.Params().Items(i);
        // TestaComando reads this triple by position: value at 0, name at 1, data type at 2.
        ParametersValues << QVariantList{param->Value(), param->Name(), int(param->DataType())};
    }

    // Read before the lists are cleared, so an order chosen earlier or given through
    // SetOrderCommaText survives. The items are then made anew, with captions from the query just
    // received.
    const QStringList escolhidos = Entradas(*ListFieldOrderSelect);
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    ListFieldOrderSelect->clear();
    for (const QString& entrada : escolhidos)
        AdicionaEntrada(*ListFieldOrderSelect, entrada);
    for (int i = 0; i < MainTable.FieldCount(); ++i) {
        const QString nome = MainTable.Fields(i)->FieldName();
        AdicionaEntrada(*ListFieldWhere, nome);
        // A field already chosen, in either direction, is not offered a second time.
        if (!escolhidos.contains(nome) && !escolhidos.contains(nome + kDesc))
            AdicionaEntrada(*ListFieldOrder, nome);
    }
    // The criterion as it stood on entry, which B_Restaurar puts back after edits or a clear.
    StrWhere = MemoWhere->toPlainText();

    // The hidden mode takes the same checks as a click on OK. A refused criterion leaves by
    // exception, so the return is reached only with a tested command.
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    return ShowModal() == platform::ui::mrOk ? ResultCommand : MainTable.SQL().Text();
}

// Each part gets its own parentheses so that an OR typed by the user cannot swallow the extra
// condition. A = 1 OR B = 2 with the extra C = 3 gives (A = 1 OR B = 2) AND (C = 3). Blank parts
// are left out, and the result is empty when both are blank.
QString TF_FiltroGlobal::Criterio() const
{
    const QString memo = MemoWhere->toPlainText();
    const bool comMemo = !memo.trimmed().isEmpty();
    const bool comExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
    if (comMemo && comExtra)
        return u'(' + memo + QStringLiteral(") AND (") + CONDICAO_EXTRA + u')';
    if (comMemo)
        return u'(' + memo + u')';
    if (comExtra)
        return u'(' + CONDICAO_EXTRA + u')';
    return {};
}

QString TF_FiltroGlobal::ListaOrdem() const
{
    QStringList partes;
    for (const QString& entrada : Entradas(*ListFieldOrderSelect)) {
        // The mark comes off before the name is quoted and goes back after it; otherwise the
        // direction would become part of the column name.
        const bool desc = entrada.endsWith(kDesc);
        const QString campo = desc ? entrada.chopped(kDesc.size()) : entrada;
        // Every name is quoted, so an entry can never be read as SQL.
        partes << (MTable ? korva::ColunaSql(*MTable, campo) : korva::CitaNome(campo)) + (desc ? kDesc : QString());
    }
    return partes.join(u',');
}

// Checks the memo, builds the command, tries it and sets mrOk last. A failure at any step raises
// an abort before that last line, so the dialog stays open with the user's text still in it.
void TF_FiltroGlobal::B_OKClick()
{
    const QString problema = korva::ProblemaCriterioLivre(MemoWhere->toPlainText(), ColunasDaLista());
    if (!problema.isEmpty())
        RecusaCriterio(problema);

    const QString criterio = Criterio().trimmed();
    const QString ordem = ListaOrdem();
    const auto comando = [&](const QString& where) {
        // The list query becomes a derived table named X, so the condition and the order refer to
        // its output columns, not to the tables inside it.
        QString texto = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X") + where;
        if (!ordem.isEmpty())
            texto += korva::kClausulaOrderBy + QStringLiteral(" order by ") + ordem;
        return texto;
    };
    ResultCommand = comando(criterio.isEmpty() ? QString() : QStringLiteral(" where ") + criterio);
    // Adding 1 = 0 makes the server check the whole statement without returning rows. The
    // condition (A = 1 OR B = 2) becomes (A = 1 OR B = 2) and 1 = 0; without the parentheses from
    // Criterio, the last term would bind to B = 2 alone.
    TestaComando(comando(criterio.isEmpty() ? QStringLiteral(" where 1 = 0")
                                            : QStringLiteral(" where ") + criterio + QStringLiteral(" and 1 = 0")));
    // A memo that is not blank also means criterio is not empty, so the where below has a
    // condition after it.
    if (!MemoWhere->toPlainText().trimmed().isEmpty()) {
        // With "1 = 0" the server never runs the user's condition; counting
        // the rows makes it run on every row the list will read, so that
        // anything in it that writes fails here, read-only.
        TestaComando(QStringLiteral("SELECT count(*) FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X where ") +
                     criterio);
    }
    SetModalResult(platform::ui::mrOk);
}

// Gives the column names the typed criterion is checked against, taken from the server when it can
// describe the query. Without MTable the list is empty.
QStringList TF_FiltroGlobal::ColunasDaLista() const
{
    if (!MTable)
        return {};
    QStringList colunas = korva::NomesColunasServidor(*MTable);
    if (colunas.isEmpty()) {
        // Not describable: the fields' names as the server would give them.
        for (int i = 0; i < MTable->FieldCount(); ++i) {
            const QString nome = MTable->Fields(i)->FieldName();
            // A name all in capitals is turned to lower case, while mixed case is kept: NOME
            // becomes nome, but DataVenda stays.
            colunas << (nome == nome.toUpper() ? nome.toLower() : nome);
        }
    }
    return colunas;
}

// Runs one trial statement on the shared database with the parameter values Filtro copied, and
// returns normally only if it succeeds.
void TF_FiltroGlobal::TestaComando(const QString& teste)
{
    Query1.SetDatabase(&korva::BancoCompartilhado());
    Query1.SQL().SetText(teste);
    for (const QVariantList& linha : ParametersValues)
        if (platform::db::Param* param = Query1.Params().FindParam(linha.at(1).toString())) {
            param->SetValue(linha.at(0));
            param->SetDataType(static_cast<FieldType>(linha.at(2).toInt()));
        }
    try {
        korva::TestaSomenteLeitura(Query1);
    } catch (const platform::EAbort&) {
        // An abort goes on unchanged, without a further message. Other standard exceptions are
        // shown through RecusaCriterio, which then raises an abort of its own.
        throw;
    } catch (const std::exception& erro) {
        RecusaCriterio(platform::ui::MessageOf(erro));
    }
}

// Shows the reason and then raises an abort, so it does not return. B_OKClick and TestaComando
// count on this and have no return after the call.
void TF_FiltroGlobal::RecusaCriterio(const QString& motivo)
{
    platform::ui::MessageDlg(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + motivo,
                             platform::ui::mtError, {platform::ui::mbOK});
    platform::Abort();
}

void TF_FiltroGlobal::B_CancelaClick() { SetModalResult(platform::ui::mrCancel); }

void TF_FiltroGlobal::B_LimparClick() { MemoWhere->clear(); }

void TF_FiltroGlobal::B_RestaurarClick() { MemoWhere->setPlainText(StrWhere); }

// Adds at the end of the text wherever the cursor is. Setting the whole text also clears the
// memo's undo history.
void TF_FiltroGlobal::AppendFragment(const QString& fragment)
{
    MemoWhere->setPlainText(MemoWhere->toPlainText() + fragment);
}

Field* TF_FiltroGlobal::CampoSelecionado() const
{
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    // In a Qt list the current item can be unselected, so both are tested. Null also covers the
    // time before Filtro has set MTable.
    if (!item || !item->isSelected() || !MTable)
        return nullptr;
    const QVariant nome = item->data(Qt::UserRole);
    return MTable->FindField(nome.isValid() ? nome.toString() : item->text());
}

// Needs MTable. Callers hold a field from CampoSelecionado, which gives none without it.
QString TF_FiltroGlobal::ColunaDoCampo(const Field& campo) const
{
    return korva::ColunaSql(*MTable, campo.FieldName());
}

// Turns a typed value into SQL text according to the type of the field. An invalid date or number
// shows a message and aborts, so the caller appends nothing to the memo.
QString TF_FiltroGlobal::FormataValor(const Field& campo, const QString& valor) const
{
    switch (campo.DataType()) {
    case FieldType::String:
    case FieldType::Memo: {
        // Text is quoted even when it looks like a number: 123 on a text field becomes '123', and
        // inner quotes are doubled.
        QString dobrado = valor;
        dobrado.replace(u'\'', QStringLiteral("''"));
        return u'\'' + dobrado + u'\'';
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        // The value is held as a plain day, so a DateTime field is also compared with a date that
        // has no time of day.
        QDate data;
        try {
            data = korva::StrToDate(valor);
        } catch (const korva::EConvertError&) {
            platform::ui::MessageDlg(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), platform::ui::mtError,
                                     {platform::ui::mbOK});
            platform::Abort();
        }
        return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(korva::DateToStr(data));
    }
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::BCD: {
        // A number as the clerk types it ("50.000,00") reaches the server as a number.
        bool ok = false;
        const QString numero = platform::db::convert::NormalizeDecimal(valor, &ok);
        if (!ok) {
            platform::ui::MessageDlg(QStringLiteral("'%1' não é um número válido.").arg(valor.trimmed()),
                                     platform::ui::mtError, {platform::ui::mbOK});
            platform::Abort();
        }
        // Goes out without quotes, which is why only text that NormalizeDecimal accepted gets this
        // far.
        return numero;
    }
    // For the remaining types the look of the value decides: a plain number stays bare and
    // anything else is quoted.
    default: return Literal(valor);
    }
}

// Appends one comparison made of the column, the operator and the formatted value. For a text
// field with = and the value Ana, the fragment ends in = 'Ana'. With no field selected or an empty
// value the memo stays as it was.
void TF_FiltroGlobal::Expressao(const QString& caption, const QString& operador)
{
    QString valor;
    platform::ui::InputQuery(caption, QString(), valor);
    const Field* campo = CampoSelecionado();
    if (!campo) {
        platform::ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), platform::ui::mtError, {platform::ui::mbOK});
        return;
    }
    if (valor.isEmpty())
        return;
    AppendFragment(u' ' + ColunaDoCampo(*campo) + u' ' + operador + u' ' + FormataValor(*campo, valor));
}

// Appends a like condition; tipo is 1 for starts with, 2 for contains and 3 for ends with. A
// missing field raises an exception here, before any value is asked for.
void TF_FiltroGlobal::ExpressaoLike(int tipo)
{
    const Field* campo = CampoSelecionado();
    if (!campo)
        throw platform::Exception(QStringLiteral("Nenhum campo foi selecionado !"));
    static const QStringList nomes = {QStringLiteral("Iniciado por"), QStringLiteral("Contendo"),
                                      QStringLiteral("Finalizado por")};
    QString valor;
    platform::ui::InputQuery(nomes.value(tipo - 1), QString(), valor);
    if (valor.isEmpty())
        return;
    // The trimmed value ana gives ana% for tipo 1, %ana% for 2 and %ana for 3.
    QString padrao = valor.trimmed();
    if (tipo == 1)
        padrao = padrao + u'%';
    else if (tipo == 2)
        padrao = u'%' + padrao + u'%';
    else
        padrao = u'%' + padrao;
    // The pattern is quoted here and not by FormataValor, because like needs a text literal even
    // when the field is a number or a date.
    padrao.replace(u'\'', QStringLiteral("''"));
    AppendFragment(u' ' + korva::ExpressaoTexto(campo->DataType(), ColunaDoCampo(*campo)) + QStringLiteral(" like '") +
                   padrao + u'\'');
}

void TF_FiltroGlobal::SpeedButton12Click()
{
    const Field* campo = CampoSelecionado();
    if (!campo) {
        platform::ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), platform::ui::mtError, {platform::ui::mbOK});
        return;
    }
    QString inicial, fim;
    platform::ui::InputQuery(QStringLiteral("Valor Inicial"), QString(), inicial);
    platform::ui::InputQuery(QStringLiteral("Valor Final"), QString(), fim);
    // Both limits are formatted before anything is appended, so a refused second value does not
    // leave half a condition in the memo. BETWEEN includes both limits.
    const QString de = FormataValor(*campo, inicial);
    const QString ate = FormataValor(*campo, fim);
    AppendFragment(u' ' + ColunaDoCampo(*campo) + QStringLiteral(" BETWEEN ") + de + QStringLiteral(" AND ") + ate);
}

void TF_FiltroGlobal::B_adicionaClick()
{
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    // The name is read before the item is deleted, since the item is what holds it. takeItem hands
    // ownership to the caller, hence the delete.
    const QString nome = Entradas(*ListFieldOrder).value(ListFieldOrder->row(item));
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    // The check box counts at the moment of adding; changing it later does not alter entries
    // already chosen.
    AdicionaEntrada(*ListFieldOrderSelect, ckDesc->isChecked() ? nome + kDesc : nome);
}

void TF_FiltroGlobal::B_RemoveClick()
{
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nome = Entradas(*ListFieldOrderSelect).value(ListFieldOrderSelect->row(item));
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    // The field goes back under its bare name, so DATA desc returns as DATA and can be added again
    // in either direction.
    if (nome.endsWith(kDesc))
        nome.chop(kDesc.size());
    AdicionaEntrada(*ListFieldOrder, nome);
}
