// "&Baixar" of the payment window: checks, then the payment transaction and
// one work row per title, written together, then the write-off dialog.
#include "src/payments/U_Pagamento_Titulo_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/payments/FiltroTitulosAbertos.h"
#include "src/payments/InicioBaixa.h"
#include "src/payments/MarcacaoTitulos.h"
#include "src/payments/MoedasPagamento.h"
#include "src/payments/RecusaBaixa.h"
#include "src/records/payables/TransacaoPagamento.h"

#include <QLabel>
#include <QLineEdit>

using platform::Decimal;
using namespace korva::pagamento;
namespace pagar = korva::registros::pagar;

namespace {

[[noreturn]] void Recusa(const RecusaBaixa& r)
{
    using namespace platform::ui;
    const MsgDlgType tipo = r.Caixa() == CaixaRecusa::Erro    ? mtError
                            : r.Caixa() == CaixaRecusa::Aviso ? mtWarning
                                                              : mtInformation;
    MessageDlg(r.Message(), tipo, {mbOK});
    platform::Abort();
}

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

void TF_Pagamento_Titulo_Novo::SpeedButton3Click()
{
    try {
        PreparaBaixa();
    } catch (const RecusaBaixa& r) {
        Recusa(r);
    }
    Reativa_Sql();
}

void TF_Pagamento_Titulo_Novo::PreparaBaixa()
{
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty())
        throw RecusaBaixa(CaixaRecusa::Aviso, QStringLiteral("Não foi selecionado Títulos para realizar a baixa."));
    const QDate dataBase = DateEdit3->Date();

    // 1. A cancellation waiting for approval blocks the title.
    RecusaCancelamentoPendente(Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt());

    // 2. Key lists and currencies.
    korva::LimpaClausulaIn(1);
    korva::LimpaClausulaIn(9);
    indice_conta_default = 0;
    indice_titulo = int(Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt());
    cxGridTitulosAbertosDBTV->clearSelection();

    // 3. The kind.
    const QString textoTipo = Edit2->text().trimmed();
    bool numero = false;
    const qint64 codigoTipo = textoTipo.toLongLong(&numero);
    Q_Tipo_Baixa.Close();
    Q_Tipo_Baixa.ParamByName(QStringLiteral("TIPO_BAIXA"))->SetAsInteger(numero ? codigoTipo : -1);
    Q_Tipo_Baixa.Open();
    if (Q_Tipo_Baixa.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Tipo baixa inválido !"), platform::ui::mtError, {platform::ui::mbOK});
        if (Edit2->isVisible() && Edit2->isEnabled())
            Edit2->setFocus();
        platform::Abort();
    }
    Edit2Exit();
    const QString tipo = Q_Tipo_Baixa.FieldByName(QStringLiteral("TIPO"))->AsString().trimmed();

    // 4. The paying currency.
    if (tipo == QLatin1String("B") || tipo == QLatin1String("A") || tipo == QLatin1String("T") ||
        tipo == QLatin1String("CD")) {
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

    if (cancelamento)
        throw RecusaBaixa(CaixaRecusa::Informacao,
                          QStringLiteral("A baixa por cancelamento ainda não está disponível nesta janela."));

    // Per title, before anything is written.
    const bool pais5860 = korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860");
    const bool bancoObrigatorio = korva::RetornaConfig(QStringLiteral("obrigatorio_banco_pagar")).toInt() == 1;
    RecusaTitulos(titulos, pais5860, tipo, bancoObrigatorio);
    const ChavesContas contas = ValidaContasLinha(parametros->contas, empresa, empresa);

    // The values of every row, in the paying currency.
    struct Preparo {
        const TituloBaixa* titulo;
        ValoresBaixa valores;
        Decimal cotacao;
    };
    std::vector<Preparo> preparos;
    preparos.reserve(titulos.size());
    for (const TituloBaixa& t : titulos) {
        const qint64 paga = indice_conta_default;
        EncargosTitulo e = t.encargos;
        e.taxaAberto = Taxa(t.indiceVlrAberto, paga, dataBase);
        e.taxaValor = t.indiceVlrAberto == t.indice ? e.taxaAberto : Taxa(t.indice, paga, dataBase);
        const Decimal cotacao = t.indice == t.indiceVlrAberto ? e.taxaAberto : Taxa(t.indice, paga, dataBase);
        preparos.push_back({&t, CalculaValoresBaixa(e, f, dataBase), cotacao});
    }

    // 6-8. The header and the work rows, committed together.
    seqTransacaoPag = pagar::ProximaTransacaoPagamento();
    Decimal total;
    {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        pagar::CabecalhoTransacaoPagamento cabecalho;
        cabecalho.id = seqTransacaoPag;
        cabecalho.empresa = EmpresaFiltro() != 0 ? EmpresaFiltro() : empresa;
        cabecalho.empresaLocal = empresa;
        cabecalho.dataBase = QDateTime(dataBase, QTime(0, 0));
        cabecalho.tipoBaixa = textoTipo;
        try {
            pagar::GeraTransacaoPagamento(transacao, cabecalho);
        } catch (const platform::Exception& e) {
            throw platform::Exception(e.Message() + QStringLiteral("\r\rProblemas ao gerar a transação de Pagamento.\r"
                                                                   "Pesquise o título e informe os dados da Baixa para "
                                                                   "tentar novamente!"));
        }
        for (const Preparo& p : preparos) {
            const TituloBaixa& t = *p.titulo;
            codigo_fornecedor = t.fornecedor;
            indice_titulo = int(t.indice);
            pagar::LinhaTransacaoTitulo linha;
            linha.transacao = seqTransacaoPag;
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
            pagar::InsereLinhaTrabalho(transacao, linha);
            total += linha.valorLiquido;
        }
        transacao.Commit();
    }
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
    Q_Pagamento_Titulo.Close();
    Q_Pagamento_Titulo.SQL().SetText(sql_anterior + QStringLiteral(" ORDER BY TTP.id_transacao_titulo_pagar"));
    Q_Pagamento_Titulo.Open();
    Q_TransacaoPag.Close();
    Q_TransacaoPag.Open();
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
    EntregaAoDialogo(entrega);
    Q_Pagamento_Titulo.SQL().SetText(sql_anterior);
}

void TF_Pagamento_Titulo_Novo::EntregaAoDialogo(const EntregaBaixa& entrega)
{
    if (AbreDialogoBaixa) {
        AbreDialogoBaixa(entrega);
        return;
    }
    platform::ui::MessageDlg(QStringLiteral("Transação de pagamento %1 preparada (líquido R$ %2); o diálogo de baixa "
                                            "ainda não está disponível nesta janela.")
                                 .arg(entrega.transacao)
                                 .arg(entrega.Label9),
                             platform::ui::mtInformation, {platform::ui::mbOK});
}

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
