/*
 * Settles pending receivable titles by the road their write-off type selects. Executa checks the
 * type, clears the work rows, gathers the titles and gives them default amounts. The direct road
 * edits its single row and stores a receipt in a transaction, while the bank, cheque and
 * conversion roads save their rows first and then open a dialog over them. The company from
 * EmpresaDaBaixa governs parameters, work rows and account lookups alike.
 */
#include "src/receivables/BaixaRecebimento.h"

#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/SQLRecebimentoTitulo.h"
#include "src/records/receivables/RecebimentoFatura.h"

#include <algorithm>

namespace korva::recebimento {

using platform::ui::MessageDlg;
namespace sr = sql_recebimento;

// Marks 10 and 11 with current title 12 give 10, 11, 12 under a title criterion and 10, 11
// otherwise; with 11 as the current title, the search keeps it from entering twice.
std::vector<qint64> BaixaRecebimento::TitulosDaBaixa(const PedidoBaixa& p)
{
    const Roteiro roteiro = RoteiroDoTipo(p.tipo);
    if (!AceitaVariosTitulos(roteiro) || p.marcados.empty())
        return {p.atual};
    std::vector<qint64> titulos = p.marcados;
    if (p.criterioPorTitulo && std::find(titulos.begin(), titulos.end(), p.atual) == titulos.end())
        titulos.push_back(p.atual);
    return titulos;
}

// The returns wizard opens the window with local key 0, so the window's own lookup names no
// company there and the current title's has to serve.
qint64 BaixaRecebimento::EmpresaDaBaixa(const PedidoBaixa& p)
{
    return p.devolucao ? p.codigoEmpresaAtual : p.codigoEmpresaLocal;
}

bool BaixaRecebimento::Executa(const PedidoBaixa& p)
{
    const Roteiro roteiro = RoteiroDoTipo(p.tipo);
    // Reset before the first return, so a refused run cannot report the rows of the previous one.
    linhasDeVarios_ = false;
    if (p.codigoTipoBaixa == 0) {
        MessageDlg(QStringLiteral("Tipo de baixa inválida !"), platform::ui::mtInformation, platform::ui::mbOK);
        return false;
    }
    if (roteiro == Roteiro::Invalido) {
        MessageDlg(MensagemTipoInvalido(), platform::ui::mtInformation, platform::ui::mbOK);
        return false;
    }
    // Rows can be left by an earlier run, such as one whose line dialog was not confirmed. A type
    // refused above leaves them untouched.
    sr::LimpaTrabalho();
    const std::vector<qint64> chaves = TitulosDaBaixa(p);
    if (const auto recusa = MensagemTipoProibido(sr::TitulosComTipoProibido(chaves, p.codigoTipoBaixa))) {
        MessageDlg(*recusa, platform::ui::mtInformation, platform::ui::mbOK);
        return false;
    }
    const qint64 empresa = EmpresaDaBaixa(p);
    const auto parametros = sr::Parametros(empresa);
    if (!parametros) {
        MessageDlg(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"),
                   platform::ui::mtWarning, platform::ui::mbOK);
        return false;
    }
    const std::vector<TituloPendente> titulos = sr::TitulosPendentes(chaves, p.dataBase);
    // The front() calls below need at least one title.
    if (titulos.empty())
        return false;

    if (roteiro == Roteiro::Direto)
        return Direta(p, titulos.front(), *parametros, empresa);

    std::vector<LinhaRecebimento> linhas;
    for (const auto& t : titulos)
        linhas.push_back(ValoresPadrao(t, *parametros, p.codigoTipoBaixa, p.dataBase));
    sr::GravaLinhasTrabalho(linhas, empresa);
    // Set before a dialog opens, so it stays true whatever the clerk does there.
    linhasDeVarios_ = true;
    switch (roteiro) {
    case Roteiro::Banco: {
        AberturaBanco a;
        a.data = p.dataBase;
        a.total = FormataTotal(TotalLiquido(linhas));
        // Counts the titles found pending: a single one lends its own number, two or more share
        // the fixed text.
        a.documento = titulos.size() < 2 ? titulos.front().numeroTitulo : QStringLiteral("DIVERSOS");
        a.codigoEmpresa = empresa;
        a.codigoTipoBaixa = p.codigoTipoBaixa;
        a.devolucao = p.devolucao;
        dialogos_.Banco(a);
        break;
    }
    case Roteiro::Cheque: {
        AberturaCheque a;
        a.data = p.dataBase;
        a.ultimaSequencia = sr::ProximaSequenciaCheque();
        a.codigoEmpresa = empresa;
        a.codigoTipoBaixa = p.codigoTipoBaixa;
        a.devolucao = p.devolucao;
        dialogos_.Cheque(a);
        break;
    }
    default: {
        // Read back from the work rows, so this has to follow GravaLinhasTrabalho. Customers 5 and
        // 8 among the rows stop the run; 5 alone is handed to the dialog.
        const auto clientes = sr::ClientesDoTrabalho();
        if (clientes.size() > 1) {
            MessageDlg(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), platform::ui::mtError,
                       platform::ui::mbOK);
            return false;
        }
        AberturaConversao a;
        a.codigoCliente = clientes.empty() ? 0 : clientes.front();
        a.codigoEmpresa = empresa;
        a.devolucao = p.devolucao;
        dialogos_.Conversao(a);
        break;
    }
    }
    // The outcome of these three dialogs is not looked at: true means the road was opened, not
    // that a receipt exists.
    return true;
}

bool BaixaRecebimento::Direta(const PedidoBaixa& p, const TituloPendente& titulo,
                              const ParametrosRecebimento& parametros, qint64 empresa)
{
    LinhaRecebimento linha = p.devolucaoIntegral
                                 ? LinhaDevolucaoIntegral(titulo.sequencialTituloReceber, p.codigoTipoBaixa, p.dataBase)
                                 : ValoresPadrao(titulo, parametros, p.codigoTipoBaixa, p.dataBase);
    // Saved before the transaction below, which opens only after the dialog, so this method holds
    // no transaction of its own while the clerk edits.
    sr::GravaLinhaTrabalho(linha, empresa);
    EdicaoLinha edicao;
    edicao.devolucao = p.devolucao;
    edicao.codigoEmpresa = empresa;
    if (!dialogos_.EditaLinha(linha, edicao))
        return false;  // left by "&Sair" unconfirmed: no receipt, the work row stays

    // Joined to the caller's transaction when one is open (return mode), so
    // the receipt goes or stays with the return.
    platform::db::Transaction transacao(Data_Base());
    sr::AtualizaLinhaTrabalho(linha, empresa);
    registros::RecebimentoFatura r;
    r.sequencialTituloReceber = linha.sequencialTituloReceber;
    r.codigoTipoBaixa = linha.codigoTipoBaixa;
    r.data = linha.data;
    r.valorBruto = linha.valorBruto, r.valorLiquido = linha.valorLiquido;
    r.acrescimo1 = linha.acrescimo1, r.acrescimo2 = linha.acrescimo2;
    r.desconto1 = linha.desconto1, r.desconto2 = linha.desconto2;
    // An account is stored only beside an amount: a zero surcharge or discount gives null without
    // a lookup, even when the row names an account.
    const auto conta = [&](const QString& numero, const platform::Decimal& valor) {
        return valor.IsZero() ? std::nullopt : sr::ChaveContaContabil(numero, empresa);
    };
    r.contaAcrescimo1 = conta(linha.contaAcrescimo1, linha.acrescimo1);
    r.contaAcrescimo2 = conta(linha.contaAcrescimo2, linha.acrescimo2);
    r.contaDesconto1 = conta(linha.contaDesconto1, linha.desconto1);
    r.contaDesconto2 = conta(linha.contaDesconto2, linha.desconto2);
    r.observacao = linha.observacao;
    registros::InsereRecebimentoFatura(transacao, r);
    transacao.Commit();
    return true;
}

}  // namespace korva::recebimento
