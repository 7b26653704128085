#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which controls of the title's detail window may change, by the title's
// origin, the row's state, its approval, who opened the window and the
// configuration. The rules run in their numbered order at fixed points of
// the window's show sequence; a later rule may undo an earlier one. They
// name controls as the window does and need no window.
namespace korva::titulo_pagar {

// The controls as the rules reach them, by name.
class ControlesTitulo {
public:
    virtual ~ControlesTitulo() = default;
    virtual void Habilita(const QString& nome, bool habilitado) = 0;
    // Takes the focus but refuses changes.
    virtual void SomenteLeitura(const QString& nome, bool somenteLeitura) = 0;
    virtual void Mostra(const QString& nome, bool visivel) = 0;
    // White (true) or the button-face grey.
    virtual void Colore(const QString& nome, bool branco) = 0;
    virtual bool Habilitado(const QString& nome) const = 0;
    // One item of the origin group, by its code.
    virtual void HabilitaOrigem(const QString& codigo, bool habilitado) = 0;
};

// What the rules read.
struct SituacaoTitulo {
    bool inserindo = false;   // new row
    bool alterando = false;   // existing row in edit
    QString origem;
    QString situacaoAprovacao;
    bool dataIntegracao = false;     // Data_Integracao set
    bool recnoDataflex = false;      // Numero_Recno_DataFlex not 0
    bool sequencialTributacao = false;
    int contratoCambio = 0;
    // The window's fields and the list's flags.
    bool ativaOuDesativa = true;
    bool notaEntradaFechado = false;
    bool janelaNotaAberta = false;
    bool cadastroContrato = false;
    bool capitalGiro = false;
    bool dataEmissaoHabilitada = false;
    // ALTERA_TITULO_PAGAR of the title's company is not 0.
    bool alteraTituloPagar = false;
    // The payment history has rows.
    bool historicoPagamento = false;
    // Configuration.
    bool aprovacaoPagamento = false;
    bool replicacaoDados = false;
    // ALTERAR_DISTRIBUICAO of the user's employee row; none without a row.
    std::optional<bool> alteraDistribuicaoUsuario;
    // The window's altera_distribuicao, which rule 2 may change.
    bool alteraDistribuicao = false;
    // Billing method "METODO_C" and what it reads of the stored title: its
    // former-system record number, the days from today to the row's original
    // due date and its approval state; the list's `titulo` flag.
    bool metodoC = false;
    bool recnoArmazenado = false;
    int diasAteVencimento = 0;
    QString situacaoArmazenada;
    bool listaTitulo = false;
    // The goods-return assistant opened the list.
    bool devolucao = false;
};

// The origin items of the group, by configuration: with the academic module
// eight, else seven; "Adiantamento" is never selectable.
struct ItemOrigem {
    QString caption;
    QString codigo;
};
QList<ItemOrigem> ItensOrigem(bool utilizaAcademico);

class RegrasEstadoTitulo {
public:
    RegrasEstadoTitulo(const SituacaoTitulo& situacao, ControlesTitulo& controles);

    // Rules 1 to 3: new title, approval state, integrated title.
    void NovoAprovacaoIntegrado();
    // Rule 5: the editable or view-only mode (AtivaDesativaControle).
    void AtivaDesativaControle();
    // Rules 6 and 7: billing method "METODO_C", goods return.
    void MetodoCEDevolucao();
    // Rules 8 and 9: currency locked by payments, company of a new title.
    void MoedaEEmpresa();
    // Rules 10 and 11: origin items, payroll titles.
    void ItensEFolha();
    // Rules 12 to 14: advances, closed invoice or withheld tax, forecasts.
    void AdiantamentoNotaPrevisao();
    // Rules 15 to 19: contract titles, invoice titles, colours, working
    // capital, issue date.
    void ContratoNotaCoresCapitalEmissao();
    // Every rule above in order.
    void Todas();
    // The company edit and its lookup by the replication of companies.
    void EmpresaPorReplicacao();

    bool AlteraDistribuicao() const { return situacao_.alteraDistribuicao; }

private:
    void Habilita(const QStringList& nomes, bool habilitado);
    void SomenteLeitura(const QStringList& nomes, bool somenteLeitura);
    void AbaNotaPorOrigem();

    SituacaoTitulo situacao_;
    ControlesTitulo& c_;
};

}  // namespace korva::titulo_pagar
