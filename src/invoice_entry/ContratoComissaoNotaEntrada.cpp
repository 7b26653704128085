/*
 * Drives the invoice header's fields for a supplier contract and its instalment, for commission
 * and freight closings, and for the currency index. A search button opens a lookup, writes the
 * chosen key into the header dataset and then runs the follow-up that leaving the field would run,
 * so picked and typed values share one path. The free functions hold the SQL and the date rule,
 * while the class works on the header dataset and the category settings reached through detalhe_.
 * Each handler puts the dataset in edit state before it writes. Some refusals end in Abort, others
 * clear the field and return the focus to it.
 */
#include "src/invoice_entry/ContratoComissaoNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/TeclaF3.h"
#include "src/invoice_entry/VinculosNotaEntrada.h"

#include <QToolButton>

using platform::db::DataSetState;
using platform::ui::MessageDlg;

namespace korva::nota_entrada {

namespace {

// An instalment is open while unpaid and not settled by another invoice.
const char* const kParcelaAberta = R"SQL(T.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                      AND N.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)))SQL";

// Contracts of the supplier with their pending value above 0.
QString ContratosPendentes(const QString& colunas)
{
    // The lateral subquery adds up the open instalments of each contract. Example: of instalments
    // of 100 paid, 200 settled by another invoice and 300 open, the pending value is 300. NVL
    // turns the sum of no rows into 0, so a fully settled contract fails the last condition. IS
    // DISTINCT FROM keeps this invoice's own instalment open, and for an invoice without a number
    // yet it counts every invoice that holds the title. The text ends inside the WHERE, so callers
    // can append further conditions or an ORDER BY.
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(R"SQL(
  FROM KORVA_FIN.CONTRATO C
  LEFT JOIN KORVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO
  JOIN LATERAL (SELECT NVL(SUM(T.VALOR), 0) PENDENTE
                  FROM KORVA_FIN.TITULO_PAGAR T
                 WHERE T.ID_CONTRATO = C.ID_CONTRATO
                   AND )SQL") + QLatin1String(kParcelaAberta) + QStringLiteral(R"SQL() P ON TRUE
 WHERE C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND P.PENDENTE > 0)SQL");
}

// One text serves two uses. For the lookup it is filtered by :CODIGO_FORNECEDOR; for the check it
// is filtered by :FECHAMENTO and takes no supplier, so that the caller can compare the supplier
// found with the invoice's. A closing already held by another invoice is left out in both, while
// the one held by this invoice stays valid when the invoice is opened again. The closing key has
// to stay the fourth column, as the lookups ask for that position.
QString Fechamentos(const QString& tipo, bool pesquisa)
{
    // The lookup lists from the day the closings start; the check compares
    // with the configured moment itself.
    if (tipo == u"CV")
        return QStringLiteral(R"SQL(SELECT R.CODIGO_REPRESENTANTE "Código Representante", R.NOME_FANTASIA "Nome Fantasia",
       CCA.VALOR "Valor", CCA.ID_CONTA_CORRENTE_AGENTE "Código Fechamento Comissão", F.CODIGO_FORNECEDOR FORNECEDOR
  FROM KORVA_FIN.CONTA_CORRENTE_AGENTE CCA
  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CCA.CODIGO_REPRESENTANTE
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE CCA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND CCA.DATA_CRIACAO >= )SQL")
               + (pesquisa ? QStringLiteral("TRUNC((SELECT INICIO_FECHAMENTO_COMISSAO FROM KORVA.CONFIG_KORVA))")
                           : QStringLiteral("(SELECT INICIO_FECHAMENTO_COMISSAO FROM KORVA.CONFIG_KORVA)"))
               + QStringLiteral(R"SQL(
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_AGENTE = CCA.ID_CONTA_CORRENTE_AGENTE
                      AND N.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)))SQL")
               + (pesquisa ? QStringLiteral("\n   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")
                           : QStringLiteral("\n   AND CCA.ID_CONTA_CORRENTE_AGENTE = :FECHAMENTO\n ORDER BY F.CODIGO_FORNECEDOR"));
    // Every type other than CV is read from the entity's current account and needs :TIPO as an
    // additional parameter. Entries whose kind generates a payable title, or that already have
    // one, are left out. Column positions and the FORNECEDOR alias match those of the CV text, so
    // callers read both in the same way.
    return QStringLiteral(R"SQL(SELECT E.CODIGO_ENTIDADE "Código Entidade", E.NOME_FANTASIA "Nome Fantasia",
       CCE.VALOR "Valor", CCE.ID_CONTA_CORRENTE_ENTIDADE "Código Fechamento Comissão", F.CODIGO_FORNECEDOR FORNECEDOR
  FROM KORVA_VEN.CONTA_CORRENTE_ENTIDADE CCE
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CCE.ID_ENTIDADE
  JOIN KORVA_FIN.ESPECIE_COMISSAO EC ON EC.SEQUENCIAL_ESPECIE_COMISSAO = CCE.SEQUENCIAL_ESPECIE_COMISSAO
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE
 WHERE EC.GERAR_TITULO = 0
   AND CCE.SEQUENCIAL_TITULO_PAGAR IS NULL
   AND CCE.TIPO = :TIPO
   AND (CCE.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR CCE.ORIGEM = 'E')
   AND CCE.DATA_CRIACAO >= )SQL")
           + (pesquisa ? QStringLiteral("TRUNC((SELECT INI_FECHAMENTO_COMISSAO_COMPRA FROM KORVA.CONFIG_KORVA))")
                       : QStringLiteral("(SELECT INI_FECHAMENTO_COMISSAO_COMPRA FROM KORVA.CONFIG_KORVA)"))
           + QStringLiteral(R"SQL(
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_ENTIDADE = CCE.ID_CONTA_CORRENTE_ENTIDADE
                      AND N.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)))SQL")
           + (pesquisa ? QStringLiteral("\n   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")
                       : QStringLiteral("\n   AND CCE.ID_CONTA_CORRENTE_ENTIDADE = :FECHAMENTO\n ORDER BY F.CODIGO_FORNECEDOR"));
}

}  // namespace

QString SQLPesquisaContratos()
{
    // The contract key comes first because btnContratoClick stores the lookup's result as
    // ID_CONTRATO. The pending value is formatted as text for display.
    return ContratosPendentes(QStringLiteral(R"SQL(C.ID_CONTRATO "Contrato", C.DESCRICAO "Descrição",
       C.ID_TIPO_CONTRATO "Tipo", TC.DESCRICAO "Descrição Tipo",
       TO_CHAR(P.PENDENTE, 'FM999G999G990D90') "Valor Pendente")SQL"))
           + QStringLiteral("\n ORDER BY C.ID_CONTRATO");
}

QVariant DescricaoContrato(const QVariant& contrato, const QVariant& fornecedor, const QVariant& nota)
{
    // Uses the lookup's own conditions for one contract. A contract of another supplier, or one
    // with nothing pending, gives no row and so no description.
    return korva::sql::Valor(ContratosPendentes(QStringLiteral("C.DESCRICAO"))
                             + QStringLiteral("\n   AND C.ID_CONTRATO = :ID_CONTRATO"),
                         {{"ID_CONTRATO", contrato}, {"CODIGO_FORNECEDOR", fornecedor}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

QString SQLPesquisaParcelas()
{
    // Uses the same definition of an open instalment as the contract totals, so the instalments
    // listed are the ones that make up the pending value. :SEQUENCIAL_NOTA_ENTRADA must be
    // supplied for it.
    return QStringLiteral(R"SQL(SELECT T.SEQUENCIAL_TITULO_PAGAR "Sequencial", T.NUMERO_TITULO "Número Título",
       T.DATA_VENCIMENTO "Data Vencimento", TO_CHAR(T.VALOR, 'FM999G999G990D90') "Valor"
  FROM KORVA_FIN.TITULO_PAGAR T
 WHERE T.ID_CONTRATO = :ID_CONTRATO
   AND )SQL") + QLatin1String(kParcelaAberta)
           + QStringLiteral("\n ORDER BY T.DATA_VENCIMENTO DESC");
}

std::optional<ParcelaContrato> ParcelaAberta(const QVariant& sequencial, const QVariant& contrato, const QString& numero,
                                             const QVariant& fornecedor, const QVariant& nota)
{
    // By key when the invoice has one, else by contract and number.
    const QString criterio = QStringLiteral(R"SQL((T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
        OR (CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric) IS NULL
            AND T.ID_CONTRATO = :ID_CONTRATO AND T.NUMERO_TITULO = :NUMERO_TITULO)))SQL");
    // An empty key has to be bound as null, because the criterion turns to contract and number
    // only when that parameter is null. The join to the contract keeps the supplier check in force
    // even when the title is found by its key. If several rows match, the earliest due date is the
    // one read.
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.VALOR
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_FIN.CONTRATO C ON C.ID_CONTRATO = T.ID_CONTRATO
 WHERE C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND )SQL") + criterio + QStringLiteral("\n   AND ") + QLatin1String(kParcelaAberta)
                              + QStringLiteral("\n ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC"),
                          {{"SEQUENCIAL_TITULO_PAGAR", Vazio(sequencial) ? QVariant() : sequencial},
                           {"ID_CONTRATO", contrato},
                           {"NUMERO_TITULO", numero},
                           {"CODIGO_FORNECEDOR", fornecedor},
                           {"SEQUENCIAL_NOTA_ENTRADA", nota}});
    if (q->IsEmpty())
        return std::nullopt;
    return ParcelaContrato{q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(), q->FieldByName("DATA_VENCIMENTO")->Value(),
                           q->FieldByName("NUMERO_TITULO")->Value(), q->FieldByName("VALOR")->Value()};
}

bool VencimentoAntesDaEntrada(const QVariant& vencimento, const QVariant& entrada)
{
    // Example with an entry on 10 May: a due date of 9 May gives true and 10 May gives false. A
    // missing due date also gives true as soon as there is an entry date, so it is refused like an
    // early one. Without an entry date the result is false. Only the dates are compared; a time of
    // day is dropped by toDate.
    const QDate v = Vazio(vencimento) ? QDate() : vencimento.toDate();
    const QDate e = Vazio(entrada) ? QDate() : entrada.toDate();
    if (!v.isValid())
        return e.isValid();
    return e.isValid() && v < e;
}

QString SQLPesquisaFechamentos(const QString& tipo) { return Fechamentos(tipo, true); }

std::optional<QVariant> FornecedorDoFechamento(const QString& tipo, const QVariant& fechamento, const QVariant& nota)
{
    // The CV statement has no :TIPO, so that value is bound only for the purchase types.
    auto q = tipo == u"CV" ? korva::sql::Abre(Fechamentos(tipo, false),
                                          {{"FECHAMENTO", fechamento}, {"SEQUENCIAL_NOTA_ENTRADA", nota}})
                           : korva::sql::Abre(Fechamentos(tipo, false),
                                          {{"FECHAMENTO", fechamento}, {"TIPO", tipo}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
    // No row is reported as nullopt, which lets the caller tell a closing that cannot be used from
    // one that belongs to a different supplier.
    if (q->IsEmpty())
        return std::nullopt;
    // An entity registered under several supplier codes yields several rows; the statement orders
    // them, so the lowest code is returned.
    return q->FieldByName("FORNECEDOR")->Value();
}

QString AvisoFechamentoCompraNaoLocalizado(const QString& tipo)
{
    // Any type other than CG receives the freight wording.
    const bool comissao = tipo == u"CG";
    return QStringLiteral("Código de Fechamento não Localizado!\nVerifique se ")
           + (comissao ? QStringLiteral("a Comissão Compra foi fechada ou ") : QStringLiteral("o Frete Compra foi fechado ou "))
           + QStringLiteral("\nSe este fechamento já foi relacionado a um outra Nota Entrada ou \nSe está setado a Data de "
                            "Início do Processo de Fechamento de ")
           + (comissao ? QStringLiteral("Comissão de Compra") : QStringLiteral("Frete Compra"))
           + QStringLiteral(" no Config do Sistema ou \nSe a Espécie de Comissão de Fechamento está configurada para gerar "
                            "título a pagar!");
}

// Connects the controls to the handlers. The lambdas capture this, so the object must live as long
// as the controls can raise these events.
ContratoComissaoNotaEntrada::ContratoComissaoNotaEntrada(Detalhe detalhe, const Controles& controles)
    : detalhe_(std::move(detalhe)), controles_(controles)
{
    using platform::ui::On;
    // A window without the contract group (the older register until its
    // titles are built) hands no contract controls.
    if (controles_.contrato) {
        // The test covers the contract control alone; whoever passes it must also pass the
        // instalment, the due date and both search buttons, since they are used here without a
        // test of their own.
        On(controles_.pesquisaContrato, &QToolButton::clicked, [this] { btnContratoClick(); });
        On(controles_.pesquisaParcela, &QToolButton::clicked, [this] { btnParcelaClick(); });
        controles_.contrato->OnExit = [this] { edtContratoExit(); };
        controles_.parcela->OnExit = [this] { edtParcelaExit(); };
        controles_.vencimento->OnExit = [this] { edtDataVencimentoExit(); };
        LigaF3(controles_.contrato, controles_.pesquisaContrato);
        LigaF3(controles_.parcela, controles_.pesquisaParcela);
    }
    // From here on nothing is tested: the closing and currency controls are required of every
    // window.
    On(controles_.pesquisaFechamentoVenda, &QToolButton::clicked, [this] { btnFechamentoVendaClick(); });
    On(controles_.pesquisaFechamentoCompra, &QToolButton::clicked, [this] { btnFechamentoCompraClick(); });
    On(controles_.pesquisaMoeda, &QToolButton::clicked, [this] { b_moedaClick(); });
    controles_.fechamentoVenda->OnExit = [this] { FechamentoVendaExit(); };
    controles_.fechamentoCompra->OnExit = [this] { FechamentoCompraExit(); };
    // F3 follows the buttons, the closings' too.
    LigaF3(controles_.fechamentoVenda, controles_.pesquisaFechamentoVenda);
    LigaF3(controles_.fechamentoCompra, controles_.pesquisaFechamentoCompra);
}

bool ContratoComissaoNotaEntrada::SituacaoEditavel() const
{
    // An empty situation counts as editable, so a header that has none yet is not locked. Only the
    // contract and instalment exits ask this question.
    const QString situacao = Cabecalho().FieldByName("SITUACAO")->AsString();
    return situacao.isEmpty() || situacao == u"A" || situacao == u"D";
}

void ContratoComissaoNotaEntrada::PoeEmEdicao() const
{
    // A header being inserted is left in that state; Edit is called only when the dataset is in
    // neither of the two writing states.
    const DataSetState estado = Cabecalho().State();
    if (estado != DataSetState::Edit && estado != DataSetState::Insert)
        Cabecalho().Edit();
}

void ContratoComissaoNotaEntrada::Limpa(std::initializer_list<const char*> campos) const
{
    // Edit state has to come before the first Clear, since the fields belong to the dataset being
    // changed. The header therefore enters edit state even if the fields were already empty.
    PoeEmEdicao();
    for (const char* campo : campos)
        Cabecalho().FieldByName(QLatin1String(campo))->Clear();
}

void ContratoComissaoNotaEntrada::ExigeFornecedor(const QVariant& fornecedor)
{
    // Callers carry on after this call as if a supplier were present. That holds because the
    // refusal ends in Abort, which leaves the calling handler as well.
    if (!Vazio(fornecedor))
        return;
    // Clearing comes before the message and the Abort, as nothing after the Abort would run.
    Limpa({"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
    MessageDlg(QStringLiteral("É necessário informar o fornecedor!"), platform::ui::mtWarning, {platform::ui::mbOK});
    platform::Abort();
}

void ContratoComissaoNotaEntrada::btnContratoClick()
{
    if (controles_.contrato->isEnabled())
        controles_.contrato->setFocus();
    const QVariant fornecedor = Cabecalho().FieldByName("CODIGO_FORNECEDOR")->Value();
    // Checked before the lookup opens, because the supplier is one of its parameters.
    ExigeFornecedor(fornecedor);
    const QVariant contrato = F_PesquisaGlobal5->Open(
        SQLPesquisaContratos(),
        {{QStringLiteral("CODIGO_FORNECEDOR"), fornecedor},
         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}},
        1, 1, 1, pgWordSearch, {});
    // Closing the lookup without a choice leaves the header untouched and does not put it in edit
    // state.
    if (Vazio(contrato))
        return;
    PoeEmEdicao();
    Cabecalho().FieldByName("ID_CONTRATO")->SetValue(contrato);
    // Runs the same steps as leaving the field after typing, which fill in the description and
    // move the focus to the instalment.
    edtContratoExit();
}

void ContratoComissaoNotaEntrada::edtContratoExit()
{
    // On an invoice that can no longer be edited, merely passing through the field must not put
    // the header in edit state or clear anything.
    if (!SituacaoEditavel())
        return;
    platform::db::Query& c = Cabecalho();
    const QVariant contrato = c.FieldByName("ID_CONTRATO")->Value();
    // Without a contract the instalment data has no meaning, so the title's key goes together with
    // its number, value and due date.
    if (Vazio(contrato)) {
        Limpa({"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA",
               "SEQUENCIAL_TITULO_PAGAR"});
        return;
    }
    const QVariant fornecedor = c.FieldByName("CODIGO_FORNECEDOR")->Value();
    ExigeFornecedor(fornecedor);
    // Another supplier's contract is never described, so it cannot be settled.
    const QVariant descricao =
        DescricaoContrato(contrato, fornecedor, c.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    PoeEmEdicao();
    // The description is rewritten at each exit: an unknown contract empties it, so the text of a
    // previously chosen contract cannot remain beside a new number. A found one is trimmed, put in
    // upper case and cut to 250 characters.
    if (Vazio(descricao))
        c.FieldByName("DESCRICAO_CONTRATO")->Clear();
    else
        c.FieldByName("DESCRICAO_CONTRATO")->SetValue(descricao.toString().trimmed().toUpper().left(250));
    if (controles_.parcela->isEnabled())
        controles_.parcela->setFocus();
}

void ContratoComissaoNotaEntrada::btnParcelaClick()
{
    if (controles_.parcela->isEnabled())
        controles_.parcela->setFocus();
    const QVariant contrato = Cabecalho().FieldByName("ID_CONTRATO")->Value();
    // The instalment lookup is bound to one contract, so without it the number is cleared and the
    // handler stops before opening the list.
    if (Vazio(contrato)) {
        Limpa({"NUMERO_TITULO"});
        MessageDlg(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"),
                   platform::ui::mtWarning, {platform::ui::mbOK});
        platform::Abort();
    }
    // The result is the title's key, the first column of the statement, and not the number the
    // user sees. The number is fetched separately below.
    const QVariant titulo = F_PesquisaGlobal5->Open(
        SQLPesquisaParcelas(),
        {{QStringLiteral("ID_CONTRATO"), contrato},
         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}},
        1, 2, 1, pgWordSearch, {});
    if (Vazio(titulo))
        return;
    PoeEmEdicao();
    // The key is stored before edtParcelaExit runs, which makes that handler find the title by
    // key. Two instalments with the same number therefore cannot be confused after a pick.
    Cabecalho().FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(titulo);
    const QVariant numero = korva::sql::Valor(
        QStringLiteral("SELECT NUMERO_TITULO FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        {{"CHAVE", titulo}});
    // The number must be in the header before the exit handler is called: with an empty number
    // that handler clears the key just stored.
    if (Vazio(numero))
        Cabecalho().FieldByName("NUMERO_TITULO")->Clear();
    else
        Cabecalho().FieldByName("NUMERO_TITULO")->SetValue(numero);
    edtParcelaExit();
}

void ContratoComissaoNotaEntrada::edtParcelaExit()
{
    if (!SituacaoEditavel())
        return;
    platform::db::Query& c = Cabecalho();
    const QString numero = c.FieldByName("NUMERO_TITULO")->AsString().trimmed();
    // Emptying the number also drops the title's key. If the key stayed, a number typed later
    // would be looked up through the old key instead of by contract and number.
    if (numero.isEmpty()) {
        Limpa({"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"});
        return;
    }
    // A number identifies an instalment only within its contract, so a number without a contract
    // is cleared and refused.
    const QVariant contrato = c.FieldByName("ID_CONTRATO")->Value();
    if (Vazio(contrato)) {
        Limpa({"NUMERO_TITULO", "SEQUENCIAL_TITULO_PAGAR", "VALOR_TITULO"});
        MessageDlg(QStringLiteral("É necessário informar o contrato!"), platform::ui::mtWarning, {platform::ui::mbOK});
        platform::Abort();
    }
    // Called for typed and picked instalments alike. The key decides when the header holds one;
    // otherwise the contract and the trimmed number are used.
    const auto parcela = ParcelaAberta(c.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(), contrato, numero,
                                       c.FieldByName("CODIGO_FORNECEDOR")->Value(),
                                       c.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    // When no open instalment matches, the header stays as it is and is not put in edit state by
    // this step.
    if (!parcela)
        return;
    PoeEmEdicao();
    // The values of the title found replace what was typed, including its number, and the stored
    // key makes the next exit find the same title directly.
    c.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(parcela->sequencial);
    c.FieldByName("VENCIMENTO_PARCELA")->SetValue(parcela->vencimento);
    c.FieldByName("NUMERO_TITULO")->SetValue(parcela->numero);
    c.FieldByName("VALOR_TITULO")->SetValue(parcela->valor);
}

void ContratoComissaoNotaEntrada::edtDataVencimentoExit()
{
    // The date rule concerns only categories marked as contract expense; for the others a due date
    // before the entry date passes without a message.
    if (detalhe_.LeCategoria().contratoDespesa != 1)
        return;
    // A missing due date is refused here too when the entry date is filled in; equal dates pass.
    if (VencimentoAntesDaEntrada(Cabecalho().FieldByName("VENCIMENTO_PARCELA")->Value(),
                                 Cabecalho().FieldByName("DATA_ENTRADA")->Value())) {
        MessageDlg(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da "
                                  "parcela do título do contrato!"),
                   platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
}

QString ContratoComissaoNotaEntrada::TipoCompra() const
{
    // CG takes precedence when the category validates both commission and freight. FG is also the
    // answer when neither is set, so callers test the two flags before they use the type.
    return detalhe_.LeCategoria().validaComissaoCompra ? QStringLiteral("CG") : QStringLiteral("FG");
}

void ContratoComissaoNotaEntrada::RecusaFechamento(platform::ui::DBEdit* edit, const char* campo, const QString& aviso) const
{
    // Unlike the contract refusals this one does not abort: it shows the message, clears the
    // header field and puts the focus back for another try. The field passed in has to be the one
    // the edit shows, or a different value would be cleared.
    MessageDlg(aviso, platform::ui::mtWarning, {platform::ui::mbOK});
    Limpa({campo});
    edit->setFocus();
}

void ContratoComissaoNotaEntrada::btnFechamentoVendaClick()
{
    // The supplier filters the lookup, so it is asked for first. Here the refusal is a plain
    // return, with the focus sent to the supplier when that control can take it.
    const QVariant fornecedor = Cabecalho().FieldByName("CODIGO_FORNECEDOR")->Value();
    if (Vazio(fornecedor)) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), platform::ui::mtWarning, {platform::ui::mbOK});
        if (controles_.fornecedor->isEnabled())
            controles_.fornecedor->setFocus();
        return;
    }
    // A category that does not validate commissions has no closing to choose, so the button does
    // nothing further.
    if (!detalhe_.LeCategoria().validaComissao)
        return;
    // The 4 matches the position of the closing key in the statement, which is the value stored in
    // the header below.
    const QVariant fechamento = F_PesquisaGlobal5->Open(
        SQLPesquisaFechamentos(QStringLiteral("CV")),
        {{QStringLiteral("CODIGO_FORNECEDOR"), fornecedor},
         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}},
        4, 1, 1, pgWordSearch, {});
    if (Vazio(fechamento))
        return;
    PoeEmEdicao();
    Cabecalho().FieldByName("ID_CONTA_CORRENTE_AGENTE")->SetValue(fechamento);
    // The picked closing goes through the same check as a typed one, against the statement's check
    // variant and the invoice's supplier.
    FechamentoVendaExit();
}

void ContratoComissaoNotaEntrada::FechamentoVendaExit()
{
    // The edit's text decides whether there is something to check, while the key itself is read
    // from the header field. The category is read only when the edit is not empty.
    if (controles_.fechamentoVenda->text().trimmed().isEmpty() || !detalhe_.LeCategoria().validaComissao)
        return;
    const auto fornecedor =
        FornecedorDoFechamento(QStringLiteral("CV"), Cabecalho().FieldByName("ID_CONTA_CORRENTE_AGENTE")->Value(),
                               Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    // Two refusals are kept apart: no usable closing at all, and a closing whose supplier is not
    // the invoice's. The supplier codes are compared as text, so a difference in the numeric type
    // of the two values does not matter.
    if (!fornecedor)
        RecusaFechamento(controles_.fechamentoVenda, "ID_CONTA_CORRENTE_AGENTE",
                         QStringLiteral("Comissão de Fechamento inválida ou não foi fechada a comissão!"));
    else if (fornecedor->toString() != Cabecalho().FieldByName("CODIGO_FORNECEDOR")->AsString())
        RecusaFechamento(controles_.fechamentoVenda, "ID_CONTA_CORRENTE_AGENTE",
                         QStringLiteral("Fornecedor informado na nota diferente do representante informado no "
                                        "fechamento da comissão!"));
}

void ContratoComissaoNotaEntrada::btnFechamentoCompraClick()
{
    const QVariant fornecedor = Cabecalho().FieldByName("CODIGO_FORNECEDOR")->Value();
    if (Vazio(fornecedor)) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), platform::ui::mtWarning, {platform::ui::mbOK});
        if (controles_.fornecedor->isEnabled())
            controles_.fornecedor->setFocus();
        return;
    }
    // Either flag is enough to open the lookup, since purchase commission and purchase freight
    // share this one field.
    const Categoria categoria = detalhe_.LeCategoria();
    if (!categoria.validaComissaoCompra && !categoria.validaFechamentoFreteCompra)
        return;
    // The type is bound here as well, because the purchase statement filters by it: a category
    // that validates commission lists CG closings and no freight ones.
    const QVariant fechamento = F_PesquisaGlobal5->Open(
        SQLPesquisaFechamentos(TipoCompra()),
        {{QStringLiteral("CODIGO_FORNECEDOR"), fornecedor},
         {QStringLiteral("TIPO"), TipoCompra()},
         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}},
        4, 1, 1, pgWordSearch, {});
    if (Vazio(fechamento))
        return;
    PoeEmEdicao();
    Cabecalho().FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(fechamento);
    FechamentoCompraExit();
}

void ContratoComissaoNotaEntrada::FechamentoCompraExit()
{
    // The category is read once and its flags are tested before TipoCompra, which would answer FG
    // even for a category that validates neither.
    const Categoria categoria = detalhe_.LeCategoria();
    if (controles_.fechamentoCompra->text().trimmed().isEmpty()
        || (!categoria.validaComissaoCompra && !categoria.validaFechamentoFreteCompra))
        return;
    // The same type selects the closings searched and the wording of the message when none is
    // found.
    const QString tipo = TipoCompra();
    const auto fornecedor =
        FornecedorDoFechamento(tipo, Cabecalho().FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Value(),
                               Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    if (!fornecedor)
        RecusaFechamento(controles_.fechamentoCompra, "ID_CONTA_CORRENTE_ENTIDADE", AvisoFechamentoCompraNaoLocalizado(tipo));
    else if (fornecedor->toString() != Cabecalho().FieldByName("CODIGO_FORNECEDOR")->AsString())
        RecusaFechamento(controles_.fechamentoCompra, "ID_CONTA_CORRENTE_ENTIDADE",
                         QStringLiteral("Fornecedor informado na nota diferente da entidade informada no fechamento "
                                        "da comissão!"));
}

void ContratoComissaoNotaEntrada::b_moedaClick()
{
    controles_.moeda->setFocus();
    // The lookup form is shared, so its text, result column and search mode are set again before
    // each opening here. ResultField 2 corresponds to CODIGO_INDICE, the second column of this
    // statement.
    F_PesquisaGlobal->Query.SQL().SetText(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM KORVA_FIN.INDICE"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant indice = F_PesquisaGlobal->Open();
    if (Vazio(indice))
        return;
    PoeEmEdicao();
    Cabecalho().FieldByName("CODIGO_INDICE")->SetValue(indice);
    // The hook is optional and therefore tested first. It runs after the index is stored, so
    // whatever it reads from the header is already the new currency.
    if (detalhe_.SaiDaMoeda)
        detalhe_.SaiDaMoeda();
}

}  // namespace korva::nota_entrada
