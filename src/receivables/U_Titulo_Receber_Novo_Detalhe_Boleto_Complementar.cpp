/*
 * Generates a complementary title from the one described in Origem, which must be filled before
 * the window is shown, and lets the user inspect, print or undo it. FormShow copies Origem to the
 * edits, and each edit's exit handler checks the entry and refreshes its description. The account
 * has two parts, the typed number and its key in v_sequencial_conta_corrente, and saving demands
 * that they agree. One button saves and undoes, its caption being the state, while detail and
 * print look the generated title up in the database at every click. The second window is a
 * read-only sheet of one title, built entirely in its constructor.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/AvisosFiscais.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/api/ServicoBoletosWeb.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/ContaCorrenteTitulo.h"
#include "src/receivables/RegrasBoletoPagina.h"
#include "src/receivables/SQLBoletoTitulo.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace bc = korva::titulo_receber::boleto_complementar;
namespace bol = korva::titulo_receber::boleto_pagina;
using platform::ui::MessageDlg;
using platform::ui::mbOK;
using platform::ui::mtInformation;
using platform::ui::mtWarning;
using platform::ui::On;

namespace {

// "###,###,##0.00" in Brazilian writing.
QString Valor(const platform::Decimal& valor)
{
    // Working in whole cents keeps floating-point rounding out of the text.
    const std::int64_t centavos = valor.ToCents();
    const bool negativo = centavos < 0;
    // Negating the lowest 64-bit value directly would overflow, so 1 is added before the sign
    // change and given back afterwards in unsigned arithmetic: -5 becomes 4, then 5.
    const std::uint64_t absoluto = negativo ? std::uint64_t(-(centavos + 1)) + 1 : std::uint64_t(centavos);
    QString inteiro = QString::number(absoluto / 100);
    // Dots go in from the right, so earlier insertions do not shift the later positions: 1234567
    // becomes 1234.567 and then 1.234.567. Stopping at i > 0 keeps 123456 from getting a leading
    // dot.
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    // The cents are padded to two digits and the sign is added apart, so 123456789 cents give
    // "1.234.567,89" and -5 cents give "-0,05".
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

// The null test comes first because a null variant that has a numeric type would otherwise be
// written as 0.
QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Gives a null variant, not 0, for empty or non-numeric text, so callers can tell "nothing typed"
// from a typed zero: " 12 " gives 12 and "12a" gives null.
QVariant Numero(const QLineEdit* edit)
{
    bool ok = false;
    const qlonglong n = edit->text().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

}  // namespace

// Builds the body row by row in code and then connects the handlers. The searches are stored as
// replaceable functions whose lambdas read the form's fields when called, so values set later by
// FormShow are seen.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QObject* owner)
    : TF_Consult_Form5(owner)
{
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    SetCaption(bol::TituloDialogo(bol::TipoBoletoNovo::Complementar));
    B_Localiza->setVisible(false);
    B_Gravar = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"),
                                QStringLiteral("Gravar boleto complementar"));

    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    int linha = 0;
    // Puts a label in the current row without moving on; the row counter advances when the row's
    // last widget is added.
    const auto rotulo = [&](const char* texto) {
        grade->addWidget(new QLabel(QString::fromUtf8(texto), corpo), linha, 0);
    };
    // Creates a row of edit, search button and description and hands the widgets back through the
    // reference parameters, so each call fills three members.
    const auto campo = [&](const char* nome, const char* texto, QLineEdit*& edit, QLabel*& descricao,
                           QToolButton*& botao) {
        rotulo(texto);
        edit = new QLineEdit(corpo);
        edit->setObjectName(QLatin1String(nome));
        botao = new QToolButton(corpo);
        // mid(3) drops the "edt" prefix, so "edtBanco" gives "btnBanco" and "txtDescricaoBanco".
        botao->setObjectName(QStringLiteral("btn") + QLatin1String(nome).mid(3));
        botao->setText(QStringLiteral("..."));
        descricao = new QLabel(corpo);
        descricao->setObjectName(QStringLiteral("txtDescricao") + QLatin1String(nome).mid(3));
        auto* linhaCampo = new QHBoxLayout;
        linhaCampo->addWidget(edit);
        linhaCampo->addWidget(botao);
        grade->addLayout(linhaCampo, linha, 1);
        grade->addWidget(descricao, linha, 2);
        // F3 in the edit is the button, while the button may be used.
        auto* f3 = new QAction(QStringLiteral("F3"), edit);
        f3->setShortcut(QKeySequence(Qt::Key_F3));
        // Four edits each own an F3 action; limiting it to the focused widget keeps them from
        // competing for the key.
        f3->setShortcutContext(Qt::WidgetShortcut);
        edit->addAction(f3);
        // The handler runs long after campo has returned, so it captures its own copy of the
        // pointer.
        QToolButton* b = botao;
        On(f3, &QAction::triggered, [b] {
            if (b->isEnabled())
                b->click();
        });
        ++linha;
    };
    rotulo("Cliente");
    txtCliente = new QLabel(corpo);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    grade->addWidget(txtCliente, linha++, 1, 1, 2);
    rotulo("Título");
    edtTitulo = new QLineEdit(corpo);
    edtTitulo->setObjectName(QStringLiteral("edtTitulo"));
    grade->addWidget(edtTitulo, linha++, 1);
    campo("edtContaContabil", "Conta Contábil", edtContaContabil, txtDescricaoContaContabil, btnContaContabil);
    campo("edtEspecieCobranca", "Espécie Cobrança", edtEspecieCobranca, txtDescricaoEspecieCobranca, btnEspecieCobranca);
    campo("edtBanco", "Banco", edtBanco, txtDescricaoBanco, btnBanco);
    campo("edtContaCorrente", "Conta Corrente", edtContaCorrente, txtDescricaoContaCorrente, btnContaCorrente);
    rotulo("Vencimento");
    edtDataVencimento = new QDateEdit(corpo);
    edtDataVencimento->setObjectName(QStringLiteral("edtDataVencimento"));
    edtDataVencimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataVencimento->setCalendarPopup(true);
    grade->addWidget(edtDataVencimento, linha++, 1);
    rotulo("Valor");
    txtValor = new QLabel(corpo);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    grade->addWidget(txtValor, linha, 1);
    auto* grupo = new QGroupBox(QStringLiteral("Valor"), corpo);
    grupo->setObjectName(QStringLiteral("cxRadioGroupValor"));
    auto* linhaGrupo = new QHBoxLayout(grupo);
    rbAberto = new QRadioButton(QStringLiteral("Aberto"), grupo);
    rbAberto->setObjectName(QStringLiteral("rbAberto"));
    rbAtualizado = new QRadioButton(QStringLiteral("Atualizado"), grupo);
    rbAtualizado->setObjectName(QStringLiteral("rbAtualizado"));
    // Checked before the toggled signal is connected below, so the value label is not computed
    // while Origem is still unfilled.
    rbAtualizado->setChecked(true);
    linhaGrupo->addWidget(rbAberto);
    linhaGrupo->addWidget(rbAtualizado);
    grade->addWidget(grupo, linha++, 2);
    Layout()->addWidget(corpo);

    On(B_Gravar, &QToolButton::clicked, [this] { B_GravarClick(); });
    On(b_detalhe, &QToolButton::clicked, [this] { b_detalheClick(); });
    On(b_imprime, &QToolButton::clicked, [this] { b_imprimeClick(); });
    // One connection is enough: the two buttons exclude each other, so choosing either one toggles
    // rbAberto.
    On(rbAberto, &QRadioButton::toggled, [this] { cxRadioGroupValorClick(); });
    On(edtContaContabil, &QLineEdit::editingFinished, [this] { edtContaContabilExit(); });
    On(edtEspecieCobranca, &QLineEdit::editingFinished, [this] { edtEspecieCobrancaExit(); });
    On(edtBanco, &QLineEdit::editingFinished, [this] { edtBancoExit(); });
    On(edtContaCorrente, &QLineEdit::editingFinished, [this] { edtContaCorrenteExit(); });
    On(btnContaContabil, &QToolButton::clicked, [this] { btnContaContabilClick(); });
    On(btnEspecieCobranca, &QToolButton::clicked, [this] { btnEspecieCobrancaClick(); });
    On(btnBanco, &QToolButton::clicked, [this] { btnBancoClick(); });
    On(btnContaCorrente, &QToolButton::clicked, [this] { btnContaCorrenteClick(); });
    // Runs the shared search window and returns the value in the chosen column, which callers test
    // for null to detect that nothing was picked. Columns count from 1: the bank search passes 2
    // because "Código" is its second column. The :WordSearch parameter is not bound here but left
    // to the search window.
    Pesquisa = [](const QString& sql, int coluna, const QVariantMap& valores) {
        F_PesquisaGlobal->Query.SQL().SetText(sql);
        for (auto v = valores.cbegin(); v != valores.cend(); ++v)
            F_PesquisaGlobal->Query.ParamByName(v.key())->SetValue(v.value());
        F_PesquisaGlobal->ResultField = coluna;
        F_PesquisaGlobal->WordSearch = true;
        return F_PesquisaGlobal->Open();
    };
    // A stored boleto of a "PM"/"PA" account: registered again and printed by the web service.
    ImprimeBoletoServicoWeb = [](qint64 titulo) {
        korva::impressao::ServicoBoletosWeb& servico = korva::impressao::ServicoBoletosWebRegistrado();
        // The service's data text receives just the option and the date below, so the title is
        // named by replacing the content of selection list 10.
        korva::LimpaClausulaIn(10);
        korva::InsereClausulaIn(10, titulo);
        platform::db::Query dados(&Data_Base());
        dados.SQL().SetText(servico.SqlDadosBoletoTitulos());
        // A reprint has no value or date choice on screen, so it uses option 0 and today's date.
        dados.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(0);
        dados.ParamByName(QStringLiteral("DATA_BASE"))->SetValue(platform::Clock::Today());
        dados.Open();
        // The boleto's observation: the account's own or the bank's.
        platform::db::Query observacao(&Data_Base());
        // Bank and account come from the data row; without one the query stays closed and the
        // service gets a null pointer.
        if (!dados.IsEmpty()) {
            observacao.SQL().SetText(bc::SQLObservacaoBoleto());
            observacao.ParamByName(QStringLiteral("BANCO"))->SetValue(dados.FieldByName("CODIGO_BANCO")->Value());
            observacao.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
                ->SetValue(dados.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
            observacao.Open();
        }
        servico.IncluirBoletosPlugBoleto(dados, observacao.Active() ? &observacao : nullptr, nullptr);
        // Read after the boleto has been registered, so that the integration id is the one stored
        // by then.
        platform::db::Query solicita(&Data_Base());
        solicita.SQL().SetText(QStringLiteral("SELECT sequencial_titulo_receber, valor, id_integracao_plugboleto "
                                              "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :t"));
        solicita.ParamByName(QStringLiteral("t"))->SetAsInteger(titulo);
        solicita.Open();
        servico.ImprimirBoletosPlugBoleto(solicita, QStringLiteral("Print"), nullptr, QString());
    };
    EscolheConta = [this](const QVariant& banco) {
        // The condition is appended with AND, so the base text has to end inside its WHERE clause.
        F_PesquisaGlobal->Query.SQL().SetText(korva::titulo_receber::SQLPesquisaContaCorrente(utilizaEmpresaLocal) +
                                              QStringLiteral("\n   AND c.nome LIKE :WordSearch"));
        F_PesquisaGlobal->Query.ParamByName(QStringLiteral("banco"))->SetValue(banco);
        // The company parameter is bound only in the variant built for the local company, so this
        // test must use the same flag as the query text above.
        if (utilizaEmpresaLocal)
            F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))->SetValue(Origem.codigoEmpresaLocal);
        // The fifth column of the account search supplies the result, which callers use as the
        // account's key; a change in that column order has to be matched here.
        F_PesquisaGlobal->ResultField = 5;
        F_PesquisaGlobal->WordSearch = true;
        return F_PesquisaGlobal->Open();
    };
}

// The caption is the stored state. This text has to stay identical to the one in AplicaEstado, or
// a generated title would be taken for an unsaved one and the button would generate again instead
// of undoing.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Gerado() const
{
    return B_Gravar->text() == QLatin1String("&Desfazer");
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow()
{
    TF_Consult_Form5::FormShow();
    // Read first, since the account checks, the default account and the account search all depend
    // on it.
    utilizaEmpresaLocal = bc::UtilizaEmpresaLocal();
    txtCliente->setText(Texto(Origem.codigoCliente) + QStringLiteral(" - ") + Origem.razaoSocialCliente);
    edtContaContabil->setText(Origem.codigoEmpenho);
    edtEspecieCobranca->setText(Texto(Origem.idEspecieCobranca));
    // A correspondent bank replaces the title's own as a whole: bank, account number, key and both
    // names come from the same side, so the key belongs to the number shown.
    if (Origem.bancoCorrespondente.isNull()) {
        edtBanco->setText(Texto(Origem.codigoBanco));
        edtContaCorrente->setText(Origem.numeroConta);
        v_sequencial_conta_corrente = Origem.sequencialContaCorrente;
        txtDescricaoBanco->setText(Origem.nomeBanco);
        txtDescricaoContaCorrente->setText(Origem.nomeContaCorrente);
    } else {
        edtBanco->setText(Texto(Origem.bancoCorrespondente));
        edtContaCorrente->setText(Origem.numeroContaCorres);
        v_sequencial_conta_corrente = Origem.seqContaCorrespondente;
        txtDescricaoBanco->setText(Origem.nomeBancoCorrespondente);
        txtDescricaoContaCorrente->setText(Origem.nomeContaCorres);
    }
    // Both start equal, so leaving the bank edit without changing it is not seen as a change and
    // keeps the account taken from Origem.
    OldCodBanco = NewCodBanco = Numero(edtBanco);
    // Called by hand because showing the window toggles no radio button, and the label would stay
    // empty.
    cxRadioGroupValorClick();
    txtDescricaoContaContabil->setText(Origem.descricaoEmpenho);
    txtDescricaoEspecieCobranca->setText(Origem.descricaoEspecieCobranca);
    // The proposal is worked out from the server's date and the origin's due date; the user can
    // still change it before saving.
    edtDataVencimento->setDate(bol::VencimentoProposto(korva::RetornaDataServidor().date(), Origem.dataVencimento));
    GeraNumeroTituloComplementar();
    edtTitulo->setText(v_numero_titulo);
    AplicaEstado(false);
}

// Sets the caption and the two dependent buttons together, so detail and print are enabled exactly
// while the caption offers the undo.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::AplicaEstado(bool gerado)
{
    B_Gravar->setText(gerado ? QStringLiteral("&Desfazer") : QStringLiteral("&Gravar"));
    B_Gravar->setEnabled(true);
    b_detalhe->setEnabled(gerado);
    b_imprime->setEnabled(gerado);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick()
{
    // This is display only: B_GravarClick reads the radio button again and sends the kind of
    // value, not this amount.
    txtValor->setText(Valor(rbAberto->isChecked() ? Origem.valorAberto : Origem.valorAtualizado));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::GeraNumeroTituloComplementar()
{
    const QString separador = bc::SeparadorParcela(Origem.codigoEmpresa);
    // The search for a free number is given two functions, one that writes a candidate from prefix
    // and instalment and one that asks whether that number is taken for this origin. The result is
    // a proposal for the edit, and saving uses whatever the edit holds then.
    v_numero_titulo = bol::ProximoNumeroLivre(
        Origem.numeroTitulo, separador,
        [this](const QString& prefixo, qint64 parcela) { return bc::FormataNumero(prefixo, parcela, Origem.codigoEmpresa); },
        [this](const QString& numero) { return bc::NumeroOcupado(Origem, numero); });
}

// Checks the ledger account under one of two regimes: with the unified chart it must be active and
// financial in the origin's company, otherwise the general record decides. Empty text passes
// without any check.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit()
{
    const QString codigo = edtContaContabil->text().trimmed();
    if (codigo.isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    // Shown before the checks, so a refused code still displays its description.
    txtDescricaoContaContabil->setText(bc::LeEmpenho(codigo).descricao);
    if (unificado && VerificaContaContabil)
        VerificaContaContabil(codigo);
    const bc::Empenho e = unificado ? bc::LeContaContabil(codigo, Origem.codigoEmpresa) : bc::LeEmpenho(codigo);
    // Abort throws, so a refusal does not return and the tests below need no else branches.
    const auto recusa = [this](const char* texto) {
        MessageDlg(QString::fromUtf8(texto), mtWarning, {mbOK});
        edtContaContabil->setFocus();
        platform::Abort();
    };
    // An account outside the company's chart is no active account of it.
    if (unificado && (!e.existe || e.ativo == 0))
        recusa("Conta Contábil Desativada!!");
    if (unificado && e.financeiro == 0)
        recusa("Conta Contábil não ativada para Financeiro!!");
    // From here on the tests matter only without the unified chart, whose failures have all been
    // refused above. Existence comes first so that an unknown code is called invalid and not
    // deactivated.
    if (!e.existe)
        recusa("Empenho inválido! Verifique!");
    if (e.ativo == 0)
        recusa("Empenho Desativado!!");
    if (e.financeiro == 0)
        recusa("Empenho não ativado para Financeiro!!");
}

// Edit and button are locked together, and F3 follows because its action checks the button.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TravaBanco(bool trava)
{
    edtBanco->setEnabled(!trava);
    btnBanco->setEnabled(!trava);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick()
{
    const bool unificado = plano_contas_unificado == 1;
    // The company is bound only for the unified chart, in step with the flag that selects the
    // query text.
    const QVariant codigo = Pesquisa(bc::SQLPesquisaContaContabil(unificado), 2,
                                     unificado ? QVariantMap{{QStringLiteral("empresa"), Origem.codigoEmpresa}} : QVariantMap{});
    if (codigo.isNull())
        return;
    edtContaContabil->setText(codigo.toString());
    // setText does not emit editingFinished, so the check is run by hand to treat a searched code
    // like a typed one.
    edtContaContabilExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick()
{
    const QVariant id = Pesquisa(QStringLiteral(R"SQL(SELECT id_especie_cobranca AS "Código", descricao AS "Descrição"
  FROM korva_fin.especie_cobranca
 WHERE descricao LIKE :WordSearch)SQL"),
                                 1, {});
    if (id.isNull())
        return;
    edtEspecieCobranca->setText(id.toString());
    // Run explicitly, since this is what refreshes the description, clears the account and locks
    // or frees the bank.
    edtEspecieCobrancaExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick()
{
    const QVariant banco = Pesquisa(QStringLiteral(R"SQL(SELECT nome AS "Nome", codigo_banco AS "Código"
  FROM korva_fin.banco
 WHERE nome LIKE :WordSearch)SQL"),
                                    2, {});
    if (banco.isNull())
        return;
    // Records the present bank before the text is replaced, so that edtBancoExit can see the
    // change and drop or propose an account.
    edtBancoEnter();
    edtBanco->setText(banco.toString());
    edtBancoExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick()
{
    const QVariant conta = ContaEscolhida(Numero(edtBanco));
    if (conta.isNull())
        return;
    // Only an account of the chosen bank is taken.
    if (!bc::ContaPertenceAoBanco(conta, Numero(edtBanco), Origem.codigoEmpresaLocal, utilizaEmpresaLocal))
        return;
    // Number and name are read by key, so a number shared by several accounts causes no doubt
    // here, unlike when it is typed.
    const auto q = korva::sql::Abre(QStringLiteral("SELECT numero_conta, nome FROM korva_fin.conta_corrente "
                                                   "WHERE sequencial_conta_corrente = CAST(:c AS numeric)"),
                                    {{"c", conta}});
    if (q->IsEmpty())
        return;
    // Key, number and name change together, and only after the row was found; every earlier return
    // leaves the previous account untouched.
    v_sequencial_conta_corrente = conta.toLongLong();
    edtContaCorrente->setText(q->Fields(0)->AsString());
    txtDescricaoContaCorrente->setText(q->Fields(1)->AsString());
}

// Choosing a collection kind resets the account and may dictate the bank. An empty kind changes
// just the description and leaves bank, account and lock as they were.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit()
{
    if (edtEspecieCobranca->text().trimmed().isEmpty()) {
        txtDescricaoEspecieCobranca->setText(QStringLiteral("< Todos >"));
        return;
    }
    const bc::EspecieCobranca e = bc::LeEspecieCobranca(Numero(edtEspecieCobranca));
    txtDescricaoEspecieCobranca->setText(e.descricao);
    // Cleared before the bank is handled, because edtBancoExit may propose a default account that
    // would otherwise be wiped out.
    LimpaContaCorrenteBoleto();
    // Kind "CO" brings its own bank and locks it, unless the origin title has a correspondent
    // bank, in which case the bank stays free.
    if (e.tipo == QLatin1String("CO") && Origem.bancoCorrespondente.isNull()) {
        edtBancoEnter();
        edtBanco->setText(Texto(e.codigoBanco));
        edtBancoExit();
        // Locked after the bank has passed its check: if edtBancoExit aborts, this line is not
        // reached and the edit can still be corrected.
        TravaBanco(true);
    } else {
        TravaBanco(false);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter()
{
    const QVariant banco = Numero(edtBanco);
    // An empty edit is recorded as 0, so moving from no bank to a real one counts as a change.
    OldCodBanco = banco.isNull() ? QVariant(0) : banco;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit()
{
    const QVariant banco = Numero(edtBanco);
    // An empty or zero bank ends in a silent abort, which also stops a caller such as
    // edtEspecieCobrancaExit.
    if (banco.isNull() || banco.toLongLong() == 0) {
        NewCodBanco = 0;
        txtDescricaoBanco->clear();
        platform::Abort();
    }
    if (!bc::BancoExiste(banco)) {
        MessageDlg(QString::fromUtf8("Banco inválido! Verifique!"), mtWarning, {mbOK});
        edtBanco->setFocus();
        platform::Abort();
    }
    txtDescricaoBanco->setText(bc::NomeBanco(banco));
    // Two steps follow when the bank differs. Going from 10 to 20, an account that does not belong
    // to 20 is cleared; then, if the setting is 1 and bank 20 has a default account, that one is
    // filled in, replacing even an account that had been kept.
    NewCodBanco = banco;
    // A different bank: the account typed for the old one no longer holds.
    if (OldCodBanco.toLongLong() != NewCodBanco.toLongLong() &&
        !bc::ContaPertenceAoBanco(v_sequencial_conta_corrente, banco, Origem.codigoEmpresaLocal, utilizaEmpresaLocal))
        LimpaContaCorrenteBoleto();
    // A new bank proposes its default account, when so configured.
    if (OldCodBanco.toLongLong() != NewCodBanco.toLongLong() &&
        korva::RetornaConfig(QStringLiteral("conta_corrente_titulo_receber")).toInt() == 1)
        if (const auto conta = korva::titulo_receber::ContaPadraoDoBanco(banco, Origem.codigoEmpresa, utilizaEmpresaLocal)) {
            v_sequencial_conta_corrente = conta->sequencial;
            edtContaCorrente->setText(conta->numero);
            txtDescricaoContaCorrente->setText(conta->nome);
        }
    // The accepted bank becomes the reference, so leaving the edit again with the same bank does
    // not overwrite an account chosen in between.
    OldCodBanco = NewCodBanco;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrenteBoleto()
{
    edtContaCorrente->clear();
    txtDescricaoContaCorrente->clear();
    // A null key matches no account in B_GravarClick, so saving is refused until another account
    // is chosen.
    v_sequencial_conta_corrente = QVariant();
}

QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ContaEscolhida(const QVariant& banco)
{
    // With no search function set, the answer is null, the same as when the user picks nothing.
    return EscolheConta ? EscolheConta(banco) : QVariant();
}

// Turns the typed number into an account key within the chosen bank. One match is taken at once,
// several send the user to the search, and none clears the account.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit()
{
    const QString numero = edtContaCorrente->text().trimmed();
    // Empty and "0" both mean no account; the key becomes 0 and no lookup is made.
    if (numero.isEmpty() || numero == QLatin1String("0")) {
        v_sequencial_conta_corrente = 0;
        txtDescricaoContaCorrente->clear();
        return;
    }
    try {
        // Only the accounts of the chosen bank: a number of another bank's
        // account is no account here.
        const auto contas = bc::ContasDoBanco(numero, Numero(edtBanco), Origem.codigoEmpresaLocal, utilizaEmpresaLocal);
        if (contas.empty()) {
            LimpaContaCorrenteBoleto();
            return;
        }
        if (contas.size() == 1) {
            v_sequencial_conta_corrente = contas.front().sequencial;
            txtDescricaoContaCorrente->setText(contas.front().nome);
            return;
        }
        MessageDlg(QString::fromUtf8("Existem várias contas correntes com o número informado..") + QLatin1Char('\r') +
                       QString::fromUtf8(" Informe a conta corrente desejada na pesquisa a seguir!"),
                   mtWarning, {mbOK});
        const QVariant escolhida = ContaEscolhida(Numero(edtBanco));
        // The search lists the bank's accounts, not just those with the typed number, so the pick
        // counts only if it is among the matches. Another pick, or none, falls through to the
        // reset below.
        for (const bc::Conta& c : contas)
            if (!escolhida.isNull() && c.sequencial == escolhida.toLongLong()) {
                v_sequencial_conta_corrente = c.sequencial;
                txtDescricaoContaCorrente->setText(c.nome);
                return;
            }
        edtContaCorrente->setText(QStringLiteral("0"));
        v_sequencial_conta_corrente = QVariant();
        txtDescricaoContaCorrente->clear();
    } catch (const platform::EAbort&) {
        // Passed on so that a deliberate abort is not swallowed by the general handler that
        // follows.
        throw;
    } catch (const std::exception&) {
        // If the lookup fails, the account is emptied, so no key from an earlier number stays
        // beside the new text.
        LimpaContaCorrenteBoleto();
    }
}

// Works in two directions depending on Gerado: it undoes an existing complementary title, or
// validates the edits and generates one. Both directions confirm the outcome by asking the
// database again.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick()
{
    const BotaoOcupado ocupado(B_Gravar);
    if (Gerado()) {
        if (MessageDlg(QString::fromUtf8("Deseja realmente desfazer a Conversão do Título?"), platform::ui::mtConfirmation,
                       platform::ui::mbYesNo) != platform::ui::mrYes)
            return;
        const auto novo = bc::TituloGerado(Origem.chave);
        // A title that already has a boleto cannot be undone; this is asked at the moment of the
        // click, since the boleto may have been printed after the title was generated.
        if (novo && bc::TemBoleto(*novo)) {
            MessageDlg(QString::fromUtf8("Operação não permitida o boleto já foi impresso!"), platform::ui::mtError, {mbOK});
            return;
        }
        bc::ExcluiTituloComplementar(Origem.chave);
        // Success is reported only if the title is really gone; otherwise the caption stays on
        // undo and no message appears.
        if (!bc::TituloGerado(Origem.chave)) {
            MessageDlg(QString::fromUtf8("Conversão desfeita com sucesso!"), mtInformation, {mbOK});
            AplicaEstado(false);
        }
        return;
    }
    const QVariant banco = Numero(edtBanco);
    // The bank is checked again because the text in the edit may not have passed through its exit
    // handler.
    if (banco.isNull() || !bc::BancoExiste(banco)) {
        MessageDlg(QString::fromUtf8("Banco inválido! Verifique!"), mtWarning, {mbOK});
        // A bank locked by its collection kind cannot take the focus, so focus is set only on an
        // enabled edit.
        if (edtBanco->isEnabled())
            edtBanco->setFocus();
        platform::Abort();
    }
    // The account key must be the typed number's, in the chosen bank.
    const auto contas = bc::ContasDoBanco(edtContaCorrente->text().trimmed(), banco, Origem.codigoEmpresaLocal,
                                          utilizaEmpresaLocal);
    // Looks for the stored key among the accounts that have the typed number in this bank. A null
    // key matches none, and a key left from another number is refused although the account itself
    // exists.
    bool daConta = false;
    for (const bc::Conta& c : contas)
        daConta = daConta || (!v_sequencial_conta_corrente.isNull() && c.sequencial == v_sequencial_conta_corrente.toLongLong());
    if (!daConta) {
        MessageDlg(QString::fromUtf8("Número da conta inválido ou não pertence ao Banco! Verifique!"), mtWarning, {mbOK});
        edtContaCorrente->setFocus();
        platform::Abort();
    }
    bc::NovoTitulo n;
    // Taken from the edit and not from v_numero_titulo, so a number changed by the user is the one
    // used.
    n.numero = edtTitulo->text();
    n.contaContabil = edtContaContabil->text().trimmed();
    n.especieCobranca = Numero(edtEspecieCobranca);
    n.banco = banco;
    n.contaCorrente = v_sequencial_conta_corrente;
    n.vencimento = edtDataVencimento->date();
    n.origemProcesso = v_origem_processo;
    // The kind of value is passed, not an amount, so the figure on the label plays no part in what
    // is stored.
    n.tipoValor = bol::TipoValor(rbAberto->isChecked() ? bol::OpcaoValor::Aberto : bol::OpcaoValor::Atualizado);
    bc::GeraTituloComplementar(Origem.chave, n);
    // The new key is read back by the origin's key. If none is found there is no message and the
    // window stays ready to save.
    if (const auto novo = bc::TituloGerado(Origem.chave)) {
        MessageDlg(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") + QString::number(*novo),
                   mtInformation, {mbOK});
        AplicaEstado(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick()
{
    // Looked up at each click instead of kept in a field, so a title removed meanwhile simply
    // opens nothing.
    const auto novo = bc::TituloGerado(Origem.chave);
    if (!novo)
        return;
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza> janela(
        platform::ui::CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(this, *novo));
    janela->ShowModal();
}

// Takes one of three roads: a stored boleto goes to the printing module or to the web service by
// the account's remittance type, and a title still without one goes through the approval check to
// a first issue.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick()
{
    const BotaoOcupado ocupado(b_imprime);
    const auto novo = bc::TituloGerado(Origem.chave);
    if (!novo)
        return;
    // The left join keeps a title without an account, whose remittance type then reads as empty.
    // The columns are used by position below, so their order must not change: company, type,
    // account number, account key with the correspondent's first, collection kind.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT t.codigo_empresa, cc.tipo_remessa, cc.numero_conta, coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente),
       t.id_especie_cobranca
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
 WHERE t.sequencial_titulo_receber = :t)SQL"),
                                    {{"t", *novo}});
    if (q->IsEmpty())
        return;
    const QString tipoRemessa = q->Fields(1)->AsString();
    if (bc::TemBoleto(*novo)) {
        // "PM" and "PA" accounts have their boletos in the web service; any other type, the empty
        // one included, is reprinted from the stored boleto.
        if (tipoRemessa != QLatin1String("PM") && tipoRemessa != QLatin1String("PA")) {
            korva::impressao::OpcoesBoleto opcoes;
            opcoes.Empresa = q->Fields(0)->AsFloat();
            korva::impressao::ImpressaoBoletosRegistrada().ImprimeBoletoGerado(opcoes, *novo, true);
        } else {
            if (!ImprimeBoletoServicoWeb)
                throw platform::Exception(QStringLiteral("O serviço de boletos não está disponível nesta instalação."));
            ImprimeBoletoServicoWeb(*novo);
        }
        return;
    }
    // Needed only for a first issue; a negative answer ends the method without a further message
    // here.
    if (!korva::VerificaHomologacaoBoleto(q->Fields(2)->AsString(), true, q->Fields(3)->AsFloat(), q->Fields(4)->AsFloat()))
        return;
    // The constructor sets no default for this function, so the opener has to supply it; without
    // it the user gets this error instead of a call on an empty function.
    if (!EmissaoBoleto)
        throw platform::Exception(QStringLiteral("A emissão de boletos não está disponível nesta instalação."));
    EmissaoBoleto(*this, *novo,
                  korva::titulo_receber::sql_boleto::ParametrosVendaDaEmpresa(q->Fields(0)->Value()).descontoAbatimentoBoleto);
}

// Reads the title once and turns each column of the row into a label and a read-only edit, so a
// new column in the query appears without further code.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QObject* owner,
                                                                                               qint64 titulo)
    : TF_Consult_Form5(owner)
{
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    SetCaption(QStringLiteral("Detalhes Título Receber"));
    B_Localiza->setVisible(false);
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);
    // The aliases do double duty, as the labels on screen and as the names that select the money
    // format below. The left joins keep the title visible when a linked record is missing.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT t.sequencial_titulo_receber AS "Chave",
       t.codigo_empresa_local || ' - ' || coalesce(el.razao_social, '') AS "Empresa Local",
       t.codigo_empresa || ' - ' || coalesce(e.razao_social, '') AS "Empresa",
       et.codigo_especie || ' - ' || coalesce(et.descricao, '') AS "Espécie",
       t.numero_titulo AS "Número",
       t.codigo_cliente || ' - ' || coalesce(c.razao_social, '') AS "Cliente",
       t.codigo_cliente_emitente || ' - ' || coalesce(ce.razao_social, '') AS "Emitente",
       t.codigo_representante || ' - ' || coalesce(r.razao_social, '') AS "Agente",
       t.codigo_empenho || ' - ' || coalesce(emp.descricao, '') AS "Conta Contábil",
       t.id_especie_cobranca || ' - ' || coalesce(ec.descricao, '') AS "Espécie Cobrança",
       t.codigo_banco || ' - ' || coalesce(b.nome, '') AS "Banco",
       t.codigo_objeto_custo AS "Objeto Custo",
       cc.numero_conta || ' - ' || coalesce(cc.nome, '') AS "Conta Corrente",
       to_char(t.data_emissao, 'DD/MM/YYYY') AS "Emissão",
       to_char(t.data_vencimento_original, 'DD/MM/YYYY') AS "Vencimento Original",
       to_char(t.data_vencimento, 'DD/MM/YYYY') AS "Vencimento",
       t.codigo_indice || ' - ' || coalesce(i.descricao, '') AS "Moeda",
       t.valor AS "Valor", t.multa AS "Multa", t.mora_diaria AS "Mora Diária", t.desconto AS "Desconto",
       t.abatimento AS "Abatimento",
       pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber) AS "Valor Atualizado",
       t.numero_titulo_banco AS "Nº Título Banco", substr(t.observacao, 1, 250) AS "Observação"
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fis.empresa el ON el.codigo_empresa = t.codigo_empresa_local
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  LEFT JOIN korva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_fin.cliente ce ON ce.codigo_cliente = t.codigo_cliente_emitente
  LEFT JOIN korva_fin.representante r ON r.codigo_representante = t.codigo_representante
  LEFT JOIN korva_ger.empenho emp ON emp.codigo_empenho = t.codigo_empenho
  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
 WHERE t.sequencial_titulo_receber = :t)SQL"),
                                    {{"t", titulo}});
    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    // An unknown title returns no row, and the loop then adds nothing, leaving an empty sheet.
    for (int i = 0; !q->IsEmpty() && i < q->FieldCount(); ++i) {
        const platform::db::Field* f = q->Fields(i);
        // Compared by exact alias: a money column renamed in the query but not here would lose its
        // thousands dots and decimal comma.
        const bool dinheiro = f->FieldName() == QLatin1String("Valor") || f->FieldName() == QLatin1String("Multa") ||
                              f->FieldName() == QLatin1String("Desconto") || f->FieldName() == QLatin1String("Abatimento") ||
                              f->FieldName() == QLatin1String("Valor Atualizado");
        // Null is tested before the format, so a missing amount shows as blank and not as "0,00".
        const QString texto = f->IsNull() ? QString() : dinheiro ? Valor(f->AsDecimal()) : f->AsString();
        // The same name and text pairs are kept in Valores, so the content can be read without
        // going through the widgets.
        Valores.append({f->FieldName(), texto});
        auto* campo = new QLineEdit(texto, corpo);
        campo->setReadOnly(true);
        // Thirteen fields fill a column pair before the next one starts: field 12 is at row 12 in
        // grid columns 0 and 1, and field 13 at row 0 in columns 2 and 3.
        grade->addWidget(new QLabel(f->FieldName(), corpo), i % 13, (i / 13) * 2);
        grade->addWidget(campo, i % 13, (i / 13) * 2 + 1);
    }
    Layout()->addWidget(corpo);
}
