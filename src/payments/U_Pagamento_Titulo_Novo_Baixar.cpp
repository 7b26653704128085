// "&Baixar" of the payment window: checks, then the payment transaction and
// one work row per title, written together, then the write-off dialog.
#include "src/payments/LigacaoChequesRecebidos.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/payables/api/ReciboPagamentoTitulos.h"
#include "src/payments/BotoesOcupados.h"
#include "src/payments/FiltroTitulosAbertos.h"
#include "src/payments/ChequesProprios.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "src/payments/InicioBaixa.h"
#include "src/payments/MarcacaoTitulos.h"
#include "src/payments/MoedasPagamento.h"
#include "src/payments/RecusaBaixa.h"
#include "src/payments/RelatorioLiquidacao.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "platform/ui/Application.h"
#include "src/records/payables/TransacaoPagamento.h"

#include <QLabel>
#include <map>
#include <memory>
#include <QFrame>
#include <QLineEdit>

using platform::Decimal;
using namespace korva::pagamento;
namespace pagar = korva::registros::pagar;

namespace {

// Shows the refusal and ends in Abort, so control never comes back to the caller. The refusal
// itself picks the box: Erro gives an error, Aviso a warning, and any other kind plain
// information.
[[noreturn]] void Recusa(const RecusaBaixa& r)
{
    using namespace platform::ui;
    const MsgDlgType tipo = r.Caixa() == CaixaRecusa::Erro    ? mtError
                            : r.Caixa() == CaixaRecusa::Aviso ? mtWarning
                                                              : mtInformation;
    MessageDlg(r.Message(), tipo, {mbOK});
    platform::Abort();
}

// Rate that converts currency `de` into `para` on the date. A missing rate is thrown as a
// RecusaBaixa, which SpeedButton3Click turns into a message, so callers need not test the result.
Decimal Taxa(qint64 de, qint64 para, const QDate& data)
{
    // A currency without a rate on the date cannot be paid: no row is made.
    const auto taxa = ConversaoMoedas(std::nullopt, de, para, data);
    if (!taxa)
        throw RecusaBaixa(CaixaRecusa::Erro,
                          QStringLiteral("Não existe cotação da moeda %1 para a data %2 !")
                              .arg(de)
                              .arg(data.toString(QStringLiteral("dd/MM/yyyy"))));
    return *taxa;
}

}  // namespace

// PreparaBaixa does the work; this method guards it and shows its refusals. The inner block ends
// before Reativa_Sql, so the button is released before the list is read again. After a refusal
// Recusa does not return, so Reativa_Sql is skipped, and other exceptions pass through untouched.
void TF_Pagamento_Titulo_Novo::SpeedButton3Click()
{
    {
        // Off while the payment is prepared and its dialog is open: a second
        // press would prepare the same titles again.
        const BotoesOcupados ocupados(baixando_, {SpeedButton3});
        if (ocupados.Recusado())
            return;
        try {
            PreparaBaixa();
        } catch (const RecusaBaixa& r) {
            Recusa(r);
        }
    }
    Reativa_Sql();
}

// Validates, computes, writes, then opens the dialog, in that order: a refusal from the checks or
// a missing rate comes before GravaTransacao, so no header or work row is left by it. Along the
// way it fills members the later steps rely on, among them empresa, indice_conta_default,
// indice_titulo and, through GravaTransacao, seqTransacaoPag.
void TF_Pagamento_Titulo_Novo::PreparaBaixa()
{
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty())
        throw RecusaBaixa(CaixaRecusa::Aviso, QStringLiteral("Não foi selecionado Títulos para realizar a baixa."));
    const QDate dataBase = DateEdit3->Date();
    // The base date is the write-off date of every row: refused before anything is written.
    if (DataForaDoIntervalo(dataBase))
        throw RecusaBaixa(CaixaRecusa::Erro, QString::fromUtf8(kDataInvalida));

    // 1. A cancellation waiting for approval blocks the title.
    RecusaCancelamentoPendente(Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt());

    // 2. Key lists and currencies.
    korva::LimpaClausulaIn(1);
    // List 9 is filled again near the end with the suppliers of this payment, so it has to start
    // empty.
    korva::LimpaClausulaIn(9);
    indice_conta_default = 0;
    // Provisional: the current row's currency serves the default-account lookup below. The loop
    // that builds the work rows later replaces it with the currency of the titles being paid.
    indice_titulo = int(Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt());
    cxGridTitulosAbertosDBTV->clearSelection();

    // 3. The kind.
    const QString textoTipo = Edit2->text().trimmed();
    bool numero = false;
    const qint64 codigoTipo = textoTipo.toLongLong(&numero);
    Q_Tipo_Baixa.Close();
    // Text that is not a whole number is looked up as -1: "12" searches for 12, "abc" for -1. An
    // empty result is what marks the kind as invalid.
    Q_Tipo_Baixa.ParamByName(QStringLiteral("TIPO_BAIXA"))->SetAsInteger(numero ? codigoTipo : -1);
    Q_Tipo_Baixa.Open();
    if (Q_Tipo_Baixa.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Tipo baixa inválido !"), platform::ui::mtError, {platform::ui::mbOK});
        // This refusal is shown on the spot instead of being thrown as a RecusaBaixa, so that the
        // focus can go back to the field. The focus moves only if the field can take it.
        if (Edit2->isVisible() && Edit2->isEnabled())
            Edit2->setFocus();
        platform::Abort();
    }
    Edit2Exit();
    // The letter code steers the rest: N takes the cancellation path, CD brings in the offset
    // check, and A skips the advance-balance notice.
    const QString tipo = Q_Tipo_Baixa.FieldByName(QStringLiteral("TIPO"))->AsString().trimmed();

    // 4. The paying currency.
    if (tipo == QLatin1String("B") || tipo == QLatin1String("A") || tipo == QLatin1String("T") ||
        tipo == QLatin1String("CD")) {
        // Other kinds keep the 0 set above, and that value is then passed on as the paying
        // currency.
        indice_conta_default = int(MoedaDaContaDefault(
            codigoTipo, EmpresaLocal(), indice_titulo,
            Q_Titulo_Aberto.FieldByName(QStringLiteral("INDICES_SELECIONADOS"))->AsInteger()));
    }

    // 5. The company's write-off parameters.
    empresa = EmpresaLocal();
    const auto parametros = LeParametrosBaixa(empresa);
    if (!parametros)
        throw RecusaBaixa(CaixaRecusa::Aviso,
                          QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"));
    // f refers into parametros, which lives to the end of the method; CalculaValoresBaixa uses it
    // further down. The members receive a copy of the same flags.
    const DistribuicaoEncargos& f = parametros->flags;
    multa1 = f.multa1, mora1 = f.mora1, outros1 = f.outros1, desconto_ate1 = f.descontoAte1;
    abatimento1 = f.abatimento1, desconto_diario1 = f.descontoDiario1;
    multa2 = f.multa2, mora2 = f.mora2, outros2 = f.outros2, desconto_ate2 = f.descontoAte2;
    abatimento2 = f.abatimento2, desconto_diario2 = f.descontoDiario2;
    Agrupa = parametros->agrupa;

    const bool cancelamento = tipo == QLatin1String("N");
    // 9. Titles collected by key are all paid.
    if (Criterio() == CriterioChave && !cancelamento)
        MarcaColunaTodos(Q_Titulo_Aberto, Marcacao::MarcaTodos);

    // The titles to pay: the marked ones, or the current one for a cancellation.
    std::vector<TituloBaixa> titulos;
    if (cancelamento) {
        titulos.push_back(LeTituloBaixa(Q_Titulo_Aberto));
    } else {
        // The walk runs to Eof, so the bookmark takes the list back to the user's row. A refusal
        // further down then leaves the list where it was.
        const auto marca = Q_Titulo_Aberto.GetBookmark();
        for (Q_Titulo_Aberto.First(); !Q_Titulo_Aberto.Eof(); Q_Titulo_Aberto.Next()) {
            TituloBaixa t = LeTituloBaixa(Q_Titulo_Aberto);
            if (t.marcado)
                titulos.push_back(std::move(t));
        }
        Q_Titulo_Aberto.GotoBookmark(marca);
    }

    // 10. Early payment: every title taken, the first refused named.
    if (!Q_ParametrosFinanceiro.Active())
        AbreParametrosFinanceiro(EmpresaFiltro());
    // No parameter row counts as a flag that is off. Without one, early payments are therefore
    // checked, while the mixed-offset check is skipped.
    auto flagFinanceiro = [this](const char* campo) {
        return !Q_ParametrosFinanceiro.IsEmpty() &&
               Q_ParametrosFinanceiro.FieldByName(QString::fromLatin1(campo))->AsInteger() == 1;
    };
    if (!flagFinanceiro("PERMITE_PAGAMENTO_ANTECIPADO"))
        RecusaAntecipados(titulos, dataBase);

    // 11. Something marked.
    if (titulos.empty())
        throw RecusaBaixa(CaixaRecusa::Aviso, QStringLiteral("Não foi selecionado Títulos para realizar a baixa."));

    // 12. An offset of one company and one currency.
    if (flagFinanceiro("UTILIZA_COMPENSACAO_FINANCEIRA") && tipo == QLatin1String("CD"))
        RecusaCompensacaoMista(titulos);

    // A cancellation leaves here, since BaixaCancelamento does its own checks, rates, writing and
    // review. The write-off dialog is not opened for it.
    if (cancelamento) {
        BaixaCancelamento(codigoTipo, textoTipo, *parametros);
        return;
    }

    // Per title, before anything is written.
    const bool pais5860 = korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860");
    const bool bancoObrigatorio = korva::RetornaConfig(QStringLiteral("obrigatorio_banco_pagar")).toInt() == 1;
    RecusaTitulos(titulos, pais5860, tipo, bancoObrigatorio);
    // The four keys come in a fixed order: increase 1, increase 2, discount 1, discount 2. The
    // assignments by index below, in BaixaCancelamento and in Q_Pagamento_TituloBeforePost depend
    // on it.
    const ChavesContas contas = ValidaContasLinha(parametros->contas, empresa, empresa);

    // The values of every row, in the paying currency.
    struct Preparo {
        // Points into titulos, so that vector must not grow or be reordered while preparos is in
        // use.
        const TituloBaixa* titulo;
        ValoresBaixa valores;
        Decimal cotacao;
    };
    std::vector<Preparo> preparos;
    preparos.reserve(titulos.size());
    // One rate per currency: the titles share the date and the paying currency.
    std::map<qint64, Decimal> taxas;
    // Looks a rate up on first use and then reuses it: three titles in one currency cost a single
    // call to Taxa. If Taxa throws, nothing is stored in the map.
    auto taxa = [&](qint64 moeda) {
        auto it = taxas.find(moeda);
        if (it == taxas.end())
            it = taxas.emplace(moeda, Taxa(moeda, indice_conta_default, dataBase)).first;
        return it->second;
    };
    // All values are worked out before the first write, so a rate missing for the last title still
    // stops the payment with nothing saved for the earlier ones.
    for (const TituloBaixa& t : titulos) {
        // Works on a copy, so the rates are not written back into the title. The open amount and
        // the title's value may be in different currencies, hence two rates; the one for the
        // title's own currency is also stored as the row's quotation.
        EncargosTitulo e = t.encargos;
        e.taxaAberto = taxa(t.indiceVlrAberto);
        e.taxaValor = taxa(t.indice);
        const Decimal cotacao = e.taxaValor;
        preparos.push_back({&t, CalculaValoresBaixa(e, f, dataBase), cotacao});
    }

    // 6-8. The header and the work rows, committed together.
    std::vector<pagar::LinhaTransacaoTitulo> linhas;
    Decimal total;
    // codigo_fornecedor and indice_titulo are members, so after the loop they hold the last
    // title's values. The empty check above guarantees at least one pass. indice_titulo then goes
    // into the choice of the dialog's currency.
    for (const Preparo& p : preparos) {
        const TituloBaixa& t = *p.titulo;
        codigo_fornecedor = t.fornecedor;
        indice_titulo = int(t.indice);
        pagar::LinhaTransacaoTitulo linha;
        linha.titulo = t.chave;
        linha.tipoBaixa = codigoTipo;
        linha.valorBruto = linha.valorBruto2 = linha.valorAberto = p.valores.bruto;
        linha.acrescimo1 = p.valores.acrescimo1;
        linha.acrescimo2 = p.valores.acrescimo2;
        linha.desconto1 = p.valores.desconto1;
        linha.desconto2 = p.valores.desconto2;
        linha.valorLiquido = p.valores.Liquido();
        linha.contaAcrescimo1 = contas[0];
        linha.contaAcrescimo2 = contas[1];
        linha.contaDesconto1 = contas[2];
        linha.contaDesconto2 = contas[3];
        linha.data = QDateTime(dataBase, QTime(0, 0));
        linha.moedaPagamento = indice_conta_default;
        linha.valorCotacao = p.cotacao;
        // Sum of the nets in the paying currency, shown by the dialog: nets of 100.00 and 50.00
        // give 150.00. It is added before the row is moved away.
        total += linha.valorLiquido;
        linhas.push_back(std::move(linha));
    }
    // The rows carry no transaction id yet; GravaTransacao draws it and stamps them.
    GravaTransacao(textoTipo, linhas);
    // One insertion per title, so two titles of the same supplier insert the same value twice.
    for (const TituloBaixa& t : titulos)
        korva::InsereClausulaIn(9, t.cgcFornecedor);

    // The advance-balance notice may stop here.
    if (tipo != QLatin1String("A") && AvisoSaldoAdiantamento &&
        korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.PARAMETROS"), QStringLiteral("EMITE_AVISO_SALDO_ADIANTAMENTO"),
                                 QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                .toInt() == 1 &&
        !AvisoSaldoAdiantamento())
        platform::Abort();

    // The list stands on the last title prepared.
    Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titulos.back().chave);
    // sql_anterior is the base text. Users of this query append their own ending to it and put the
    // base back when done, as the last line of this method does; otherwise the endings would pile
    // up. Ordering by id lists the rows in id order.
    Q_Pagamento_Titulo.Close();
    Q_Pagamento_Titulo.SQL().SetText(sql_anterior + QStringLiteral(" ORDER BY TTP.id_transacao_titulo_pagar"));
    Q_Pagamento_Titulo.Open();
    Q_TransacaoPag.Close();
    Q_TransacaoPag.Open();
    // A field can be set only while the record is being edited or inserted, and a record already
    // in one of those states must not be put into edit again. NOMINAL takes the description of the
    // last title, on which the list was just placed.
    if (Q_TransacaoPag.State() != platform::db::DataSetState::Edit &&
        Q_TransacaoPag.State() != platform::db::DataSetState::Insert)
        Q_TransacaoPag.Edit();
    Q_TransacaoPag.FieldByName(QStringLiteral("NOMINAL"))
        ->SetAsString(Q_Titulo_Aberto.FieldByName(QStringLiteral("DESCRICAO"))->AsString());

    EntregaBaixa entrega;
    entrega.transacao = seqTransacaoPag;
    entrega.Label9 = FormataValor(total);
    entrega.operacao = QStringLiteral("N");
    entrega.moedaDialogo = MoedaDoDialogo(indice_conta_default, indice_titulo, moeda_nacional, moeda_estrangeira1);
    Q_DescIndice.Close();
    // Reopened with the currency chosen for the dialog, which may differ from the paying currency.
    Q_DescIndice.ParamByName(QStringLiteral("codigo_indice"))->SetAsInteger(entrega.moedaDialogo);
    Q_DescIndice.Open();
    EntregaAoDialogo(entrega);
    Q_Pagamento_Titulo.SQL().SetText(sql_anterior);
}

// Saves the header and its rows as one unit: an exception before Commit leaves neither. The new id
// stays in seqTransacaoPag for the steps that follow. The caller must have set empresa first, as
// both callers do.
void TF_Pagamento_Titulo_Novo::GravaTransacao(const QString& textoTipo,
                                              const std::vector<pagar::LinhaTransacaoTitulo>& linhas)
{
    seqTransacaoPag = pagar::ProximaTransacaoPagamento();
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    pagar::CabecalhoTransacaoPagamento cabecalho;
    cabecalho.id = seqTransacaoPag;
    // A filter of 0 means no company was chosen, so the local one stands in. With empresa 3, a
    // filter of 0 gives 3 and a filter of 5 gives 5; empresaLocal is 3 in both cases.
    cabecalho.empresa = EmpresaFiltro() != 0 ? EmpresaFiltro() : empresa;
    cabecalho.empresaLocal = empresa;
    cabecalho.dataBase = QDateTime(DateEdit3->Date(), QTime(0, 0));
    cabecalho.tipoBaixa = textoTipo;
    try {
        pagar::GeraTransacaoPagamento(transacao, cabecalho);
    } catch (const platform::Exception& e) {
        // The original message comes first, followed by the advice to the user. The new exception
        // is not a RecusaBaixa, so SpeedButton3Click lets it pass. Errors from the row inserts
        // below keep their own text.
        throw platform::Exception(e.Message() + QStringLiteral("\r\rProblemas ao gerar a transação de Pagamento.\r"
                                                               "Pesquise o título e informe os dados da Baixa para "
                                                               "tentar novamente!"));
    }
    // Taken by value, so the id can be stamped without touching the caller's rows.
    for (pagar::LinhaTransacaoTitulo linha : linhas) {
        linha.transacao = seqTransacaoPag;
        pagar::InsereLinhaTrabalho(transacao, linha);
    }
    transacao.Commit();
}

// Completes and checks a work row before it is stored: account numbers become keys, the net is
// recomputed from its parts, and the limits are tested. An exception from a check keeps the row
// from being posted.
void TF_Pagamento_Titulo_Novo::Q_Pagamento_TituloBeforePost()
{
    auto& q = Q_Pagamento_Titulo;
    NumerosContas numeros;
    // The two lists run in parallel: the number typed in campos[i] yields the key written to
    // chaves[i]. Their order is also that of NumerosContas and ChavesContas, so a change has to be
    // made in both.
    const char* campos[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    const char* chaves[4] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};
    for (int i = 0; i < 4; ++i)
        numeros[size_t(i)] = q.FieldByName(QLatin1String(campos[i]))->AsString();
    const ChavesContas contas = ValidaContasLinha(numeros, EmpresaLocal(), empresa);
    // An account without a key is written as null, so a key from an earlier post does not linger.
    for (int i = 0; i < 4; ++i)
        q.FieldByName(QLatin1String(chaves[i]))->SetValue(contas[size_t(i)] ? QVariant(*contas[size_t(i)]) : QVariant());
    // Amounts left empty count as zero, which lets the net be summed without further tests.
    auto valor = [&q](const char* campo) {
        const auto* f = q.FieldByName(QLatin1String(campo));
        return f->IsNull() ? Decimal(0) : f->AsDecimal();
    };
    // An empty date is handed to the check as an invalid QDate.
    const auto* data = q.FieldByName(QStringLiteral("DATA"));
    ValidaEntradaLinha({valor("VALOR_BRUTO"), valor("ACRESCIMO1"), valor("ACRESCIMO2"), valor("DESCONTO1"), valor("DESCONTO2")},
                       data->IsNull() ? QDate() : data->AsDateTime().date());
    // Gross plus both increases minus both discounts: 100 + 5 + 0 - (10 + 2) gives 93. A net typed
    // by hand is overwritten by this.
    const Decimal liquido = valor("VALOR_BRUTO") + valor("ACRESCIMO1") + valor("ACRESCIMO2") -
                            (valor("DESCONTO1") + valor("DESCONTO2"));
    q.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsDecimal(liquido);
    // With the parameters closed or without a row, the ceiling is off. Otherwise the flag decides
    // whether a net above the earlier one is blocked.
    const bool bloqueia = Q_ParametrosFinanceiro.Active() && !Q_ParametrosFinanceiro.IsEmpty() &&
                          Q_ParametrosFinanceiro.FieldByName(QStringLiteral("BLOQUEA_PAGAMENTO_VALOR_MAIOR"))->AsInteger() == 1;
    ValidaTetoLiquido(bloqueia, q.State() == platform::db::DataSetState::Edit, liquido, valor("VALOR_LIQUIDO_OLD"));
}

// Cancels the current title in three stages: a work row is saved, the user reviews it in the
// detail form, and the reviewed values are posted. Two transactions are involved: GravaTransacao
// commits its own before the review, and the second covers the posting alone. With approval
// switched on, the posting is a pending entry instead of an effective write-off.
void TF_Pagamento_Titulo_Novo::BaixaCancelamento(qint64 codigoTipo, const QString& textoTipo,
                                                 const ParametrosBaixa& parametros)
{
    const QDate dataBase = DateEdit3->Date();
    const TituloBaixa t = LeTituloBaixa(Q_Titulo_Aberto);
    const bool bancoObrigatorio = korva::RetornaConfig(QStringLiteral("obrigatorio_banco_pagar")).toInt() == 1;
    RecusaTitulos({t}, false, QStringLiteral("N"), bancoObrigatorio);
    empresa = EmpresaLocal();
    const ChavesContas contas = ValidaContasLinha(parametros.contas, empresa, empresa);

    // Every value in the national currency.
    EncargosTitulo e = t.encargos;
    e.taxaAberto = Taxa(t.indiceVlrAberto, moeda_nacional, dataBase);
    e.taxaValor = Taxa(t.indice, moeda_nacional, dataBase);
    const ValoresBaixa v = CalculaValoresBaixa(e, parametros.flags, dataBase);
    pagar::LinhaTransacaoTitulo linha;
    linha.titulo = t.chave;
    linha.tipoBaixa = codigoTipo;
    linha.valorBruto = linha.valorBruto2 = linha.valorAberto = v.bruto;
    linha.acrescimo1 = v.acrescimo1;
    linha.acrescimo2 = v.acrescimo2;
    linha.desconto1 = v.desconto1;
    linha.desconto2 = v.desconto2;
    linha.valorLiquido = v.Liquido();
    linha.contaAcrescimo1 = contas[0];
    linha.contaAcrescimo2 = contas[1];
    linha.contaDesconto1 = contas[2];
    linha.contaDesconto2 = contas[3];
    linha.data = QDateTime(dataBase, QTime(0, 0));
    GravaTransacao(textoTipo, {linha});

    Q_Pagamento_Titulo.Close();
    // Narrows the base text to this title: key 481 adds "AND TTP.SEQUENCIAL_TITULO_PAGAR IN
    // (481)".
    Q_Pagamento_Titulo.SQL().SetText(sql_anterior + QStringLiteral(" AND TTP.SEQUENCIAL_TITULO_PAGAR IN (%1)").arg(t.chave));
    Q_Pagamento_Titulo.Open();

    // Review in the detail: only a save goes on.
    int tag = 0;
    {
        std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa_Detalhe> detalhe(
            platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(&platform::ui::Application::Instance()));
        F_Pagamento_Titulo_Novo_Baixa_Detalhe = detalhe.get();
        detalhe->Vincula(*this);
        detalhe->Pn_Criterio->setFixedHeight(6);
        detalhe->Pn_Criterio->setVisible(false);
        // Without this setting the date stays visible but locked, with the palette's button colour
        // as background.
        const bool alteraData = korva::RetornaConfig(QStringLiteral("Permite_Alterar_Data_Baixa")).toInt() == 1;
        detalhe->VarezuDBDateTimeEdit1->setEnabled(alteraData);
        detalhe->VarezuDBDateTimeEdit1->setStyleSheet(alteraData ? QString()
                                                                 : QStringLiteral("background-color: palette(button);"));
        try {
            detalhe->AlteraRegistro(Q_Pagamento_Titulo);
        } catch (...) {
            tag = int(detalhe->Tag());
            // The narrowed text must not outlive a failure, or the next user of the query would
            // start from it.
            Q_Pagamento_Titulo.SQL().SetText(sql_anterior);
            throw;
        }
        // Copied out here because the form is destroyed at the end of the block.
        tag = int(detalhe->Tag());
    }
    // Any tag other than 1 means the review was not saved, so nothing is posted for the title.
    if (tag != 1) {
        Q_Pagamento_Titulo.SQL().SetText(sql_anterior);
        return;
    }

    // The values are read back from the reviewed row, not taken from the earlier calculation, so
    // the user's changes in the detail count.
    Q_Pagamento_Titulo.First();
    pagar::BaixaCancelamento baixa;
    auto valor = [this](const char* campo) {
        const auto* f = Q_Pagamento_Titulo.FieldByName(QLatin1String(campo));
        return f->IsNull() ? Decimal(0) : f->AsDecimal();
    };
    // Unlike the amounts, an empty key stays empty: no account is not the same as account 0.
    auto chave = [this](const char* campo) -> std::optional<qint64> {
        const auto* f = Q_Pagamento_Titulo.FieldByName(QLatin1String(campo));
        return f->IsNull() ? std::nullopt : std::optional<qint64>(f->AsLargeInt());
    };
    baixa.titulo = t.chave;
    baixa.tipoBaixa = codigoTipo;
    baixa.valorBruto = valor("VALOR_BRUTO");
    baixa.valorLiquido = valor("VALOR_LIQUIDO");
    baixa.acrescimo1 = valor("ACRESCIMO1");
    baixa.acrescimo2 = valor("ACRESCIMO2");
    baixa.desconto1 = valor("DESCONTO1");
    baixa.desconto2 = valor("DESCONTO2");
    baixa.contaAcrescimo1 = chave("CONTA_ACRESCIMO1");
    baixa.contaAcrescimo2 = chave("CONTA_ACRESCIMO2");
    baixa.contaDesconto1 = chave("CONTA_DESCONTO1");
    baixa.contaDesconto2 = chave("CONTA_DESCONTO2");
    baixa.data = Q_Pagamento_Titulo.FieldByName(QStringLiteral("DATA"))->AsDateTime();
    baixa.numeroRecibo = chave("NUMERO_RECIBO");
    baixa.observacao = Q_Pagamento_Titulo.FieldByName(QStringLiteral("OBSERVACAO"))->AsString();
    baixa.cotacao = e.taxaValor;  // the values are in the national currency
    // Read now, because GravaLinhasEfetuadas and the receipt move the query's cursor.
    const qint64 idLinha = Q_Pagamento_Titulo.FieldByName(QStringLiteral("ID_TRANSACAO_TITULO_PAGAR"))->AsLargeInt();

    const bool aprovacao = korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.PARAMETROS"),
                                                    QStringLiteral("APROVACAO_LIQ_CANCEL_PAGAR"),
                                                    QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                               .toInt() == 1;
    try {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        // Either path shares the one Commit below. The pending entry carries the report of the row
        // as a PDF; the effective one copies the work rows and posts the write-off together, so
        // neither can be saved without the other.
        if (aprovacao) {
            pagar::InsereBaixaPendente(transacao, baixa, QDateTime(dataBase, QTime(0, 0)),
                                       RelatorioLiquidacaoPdf(Q_Pagamento_Titulo));
        } else {
            GravaLinhasEfetuadas(transacao);
            pagar::InsereBaixaEfetuada(transacao, baixa, seqTransacaoPag, idLinha);
        }
        transacao.Commit();
    } catch (...) {
        // Rolled back: no posted row stays marked as written.
        if (Q_Transacao.Active())
            Q_Transacao.CancelUpdates();
        throw;
    }
    // Clears the pending marks in the cache only once the database commit has succeeded. Done
    // earlier, a failed commit would leave rows that look written.
    if (Q_Transacao.Active())
        Q_Transacao.CommitUpdates();
    // The question is asked only when the setting is 1. The receipt comes before the base text is
    // put back, because ImprimeReciboPagamento walks the narrowed query.
    if (korva::RetornaConfig(QStringLiteral("IMPRIME_RECIBO_LIQ_PAGAR")).toInt() == 1 &&
        platform::ui::MessageDlg(QStringLiteral("Deseja Imprimir recibo?"), platform::ui::mtConfirmation,
                                 {platform::ui::mbYes, platform::ui::mbNo}) == platform::ui::mrYes)
        ImprimeReciboPagamento();
    Q_Pagamento_Titulo.SQL().SetText(sql_anterior);
}

// Copies the work rows into Q_Transacao and sends them to the database. It must run inside the
// caller's open transaction, and it neither commits nor clears the cache on success:
// BaixaCancelamento calls CommitUpdates after its Commit.
void TF_Pagamento_Titulo_Novo::GravaLinhasEfetuadas(platform::db::Transaction& /*the posting's own*/)
{
    // The copy is by name, so a column listed here has to exist in both queries.
    static const char* const kColunas[] = {
        "ID_TRANSACAO_TITULO_PAGAR", "ID_TRANSACAO_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR", "CONTA_ACRESCIMO1",
        "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA",
        "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "MOEDA_PAGAMENTO", "VALOR_COTACAO", "VALOR_ABERTO",
        "VALOR_BRUTO2", "NUMERO_RECIBO", "OBSERVACAO"};
    // Reopened so that the cache holds no rows of an earlier attempt.
    Q_Transacao.Close();
    Q_Transacao.Open();
    try {
        for (Q_Pagamento_Titulo.First(); !Q_Pagamento_Titulo.Eof(); Q_Pagamento_Titulo.Next()) {
            Q_Transacao.Append();
            for (const char* coluna : kColunas)
                Q_Transacao.FieldByName(QLatin1String(coluna))
                    ->SetValue(Q_Pagamento_Titulo.FieldByName(QLatin1String(coluna))->Value());
            Q_Transacao.Post();
        }
        // The posts above go to the cache; this sends the rows to the database in one go.
        Q_Transacao.ApplyUpdates();
    } catch (...) {
        // Nothing of a failed copy stays pending for a later attempt.
        Q_Transacao.CancelUpdates();
        throw;
    }
}

// Passes the receipt's rows through three key lists: 0 takes the title keys, 99 the work row ids
// and 12 the transaction ids. They are emptied first, so nothing of an earlier receipt is printed
// with this one.
void TF_Pagamento_Titulo_Novo::ImprimeReciboPagamento()
{
    for (int lista : {0, 99, 12})
        korva::LimpaClausulaIn(lista);
    // Both end with the last row's values, so the company and the payment date of the receipt
    // follow the last title. With no rows they stay 0.
    qint64 empresaRecibo = 0;
    qint64 ultimoTitulo = 0;
    for (Q_Pagamento_Titulo.First(); !Q_Pagamento_Titulo.Eof(); Q_Pagamento_Titulo.Next()) {
        ultimoTitulo = Q_Pagamento_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt();
        korva::InsereClausulaIn(0, ultimoTitulo);
        korva::InsereClausulaIn(99, Q_Pagamento_Titulo.FieldByName(QStringLiteral("ID_TRANSACAO_TITULO_PAGAR"))->AsLargeInt());
        empresaRecibo = Q_Pagamento_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
    }
    for (Q_TransacaoPag.First(); !Q_TransacaoPag.Eof(); Q_TransacaoPag.Next())
        korva::InsereClausulaIn(12, Q_TransacaoPag.FieldByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO"))->AsLargeInt());

    korva::titulo_pagar::PedidoRecibo pedido;
    pedido.empresa = empresaRecibo;
    pedido.firma = korva::RetornaEmpresa();
    // Trimmed and put in capitals, so " layout_c " in the settings still matches LAYOUT_C.
    const QString leiaute = korva::RetornaConfig(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString().trimmed().toUpper();
    // Only these four have their own report; anything else is the default.
    if (leiaute == QLatin1String("LAYOUT_B") || leiaute == QLatin1String("LAYOUT_F") ||
        leiaute == QLatin1String("LAYOUT_C") || leiaute == QLatin1String("LAYOUT_D"))
        pedido.leiaute = leiaute;
    if (leiaute == QLatin1String("LAYOUT_C") || leiaute == QLatin1String("LAYOUT_D")) {
        // Asks for the later of two dates for the last title, its latest in pagamento_titulo and
        // its latest in pagamento_fatura: 10 March and 12 March give 12 March. Just these two
        // layouts receive a payment date.
        const QVariant data = korva::sql::Valor(QStringLiteral(R"SQL(SELECT greatest(
       (SELECT max(p.data_pagamento) FROM korva_fin.pagamento_titulo p
         WHERE p.sequencial_titulo_pagar = :titulo
           AND EXISTS (SELECT 1 FROM korva_fin.tipo_baixa b WHERE b.pagar = 1 AND b.tipo IN ('B', 'C', 'D'))),
       (SELECT max(f.data) FROM korva_fin.pagamento_fatura f
         WHERE f.sequencial_titulo_pagar = :titulo
           AND EXISTS (SELECT 1 FROM korva_fin.tipo_baixa b WHERE b.pagar = 1 AND b.tipo IN ('B', 'C', 'D')))))SQL"),
                                                {{"titulo", ultimoTitulo}});
        // Without a usable date these layouts are not printed: the warning is shown and Abort
        // leaves before Imprime.
        if (data.isNull() || !data.toDate().isValid()) {
            platform::ui::MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), platform::ui::mtWarning,
                                     {platform::ui::mbOK});
            platform::Abort();
        }
        pedido.dataPagamento = data.toDate();
    }
    korva::titulo_pagar::ReciboPagamentoTitulosRegistrado().Imprime(pedido);
}

// When AbreDialogoBaixa is set it takes over completely and no form is created here. Otherwise the
// form is owned locally and destroyed once ShowModal returns.
void TF_Pagamento_Titulo_Novo::EntregaAoDialogo(const EntregaBaixa& entrega)
{
    if (AbreDialogoBaixa) {
        AbreDialogoBaixa(entrega);
        return;
    }
    // The write-off dialog completes the prepared payment, modal, once.
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa> dialogo(
        platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa>(*this, &platform::ui::Application::Instance()));
    dialogo->Label9->setText(entrega.Label9);
    dialogo->lblLiquidoValor->setText(entrega.Label9);
    dialogo->operacao = entrega.operacao;
    // ShowModal blocks until the dialog closes, so the cheque links and the optional configuration
    // must come before it. The configuration runs last and can therefore adjust what was set
    // above.
    korva::pagamento::LigaChequesRecebidos(*dialogo, *this);
    korva::pagamento::LigaChequesProprios(*dialogo, *this);
    if (ConfiguraDialogoBaixa)
        ConfiguraDialogoBaixa(*dialogo);
    dialogo->ShowModal();
}

// Cancels the write-off on the current row of TitulosPagos; the key given serves only the check
// afterwards, so the caller must have that row selected. Success is read from the database, true
// when the title no longer has a data_baixa. Any exception, Abort included, becomes false.
bool TF_Pagamento_Titulo_Novo::executarCancelamento(double sequencialTitulo)
{
    try {
        // Mended: the right is the same as the button's.
        if (permite_cancelar != 1) {
            platform::ui::MessageDlg(QString::fromUtf8(korva::pagamento::kSemPermissaoCancelar), platform::ui::mtError,
                                     {platform::ui::mbOK});
            return false;
        }
        TitulosPagos->CancelaLinhaAtual();
        return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = "
                                                 ":CHAVE AND data_baixa IS NULL"),
                                  {{"CHAVE", qint64(sequencialTitulo)}});
    } catch (...) {
        return false;
    }
}

// Goes through the same path as the button, messages and dialogs included, and works on the
// current list, with the key used only for the check. A dialog closed without a write-off returns
// normally, so the query for a filled data_baixa decides the result. A refusal ends in Abort,
// which is caught here and gives false.
bool TF_Pagamento_Titulo_Novo::executarBaixa(double sequencialTitulo)
{
    try {
        SpeedButton3Click();
        return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = "
                                                 ":CHAVE AND data_baixa IS NOT NULL"),
                                  {{"CHAVE", qint64(sequencialTitulo)}});
    } catch (...) {
        return false;
    }
}
