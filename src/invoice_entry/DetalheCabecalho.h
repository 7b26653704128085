#pragma once

#include <QString>
#include <QVariant>

// What the invoice header's rules read from and ask of the detail window
// that edits the header. The detail window implements it; while it is not
// there (and in tests) DetalheCabecalhoAusente stands in: a window that is
// not on screen, with the state a detail window has before its first show.
namespace korva::nota_entrada {

class DetalheCabecalho {
public:
    virtual ~DetalheCabecalho() = default;

    // --- state read by the checks ----------------------------------------------
    // The window is on screen.
    virtual bool Exibindo() const = 0;
    // The close button reads "&Reabrir Nota": the invoice is closed.
    virtual bool NotaFechada() const = 0;
    // Situation of the access key at the tax authority found by the last consult.
    virtual QString ErroChaveAcessoSefaz() const = 0;
    // 1 for a rural producer's NF-e issued by the company.
    virtual int NFEProdutorRural() const = 0;
    // The partner edit: the field it is bound to and its label's caption.
    virtual QString CampoParceiro() const = 0;
    virtual QString LegendaParceiro() const = 0;
    // The access-key field takes input; `imprimeNota` is the header's IMPRIME_NOTA.
    virtual bool ChaveAcessoHabilitada(int imprimeNota) const = 0;
    // The category asks that orders are not issued after the invoice.
    virtual bool ValidarEmissaoCompra() const = 0;
    virtual int PlanoContasUnificado() const = 0;
    virtual int ContratoDespesa() const = 0;
    // Cattle purchase orders are checked, and the invoice has none.
    virtual bool ValidaOrdemCompraAnimais() const = 0;
    virtual bool SemOrdensCompraAnimais() const = 0;

    // --- what the rules ask the window to do --------------------------------------
    // Applies the account rules of a commitment to the header's cost object.
    virtual void VerificaContaContabil(const QVariant& codigoEmpenho) = 0;
    // Binds the partner controls to the supplier (Devolucao other than 1) or the client.
    virtual void HabilitaFornecedorOuCliente(int Devolucao) = 0;
    virtual void ExibePaginaItens() = 0;
    // Each focuses its control when the control can take the focus.
    virtual void FocaModeloDocumento() = 0;
    virtual void FocaParceiro() = 0;
    virtual void FocaSerie() = 0;
    virtual void FocaChaveAcesso() = 0;
    // Once posted, the header's category and company no longer change.
    virtual void TravaCategoria() = 0;
    virtual void TravaEmpresa() = 0;
    // The mark "Nota Importada, válida no SEFAZ".
    virtual void ExibeChaveValidaSefaz(bool Visivel) = 0;
};

// No detail window on screen: nothing to focus, the partner is the supplier
// until a return switches it to the client, the key field takes input for
// invoices the company did not issue, and the checks that depend on the
// window's own datasets are off.
class DetalheCabecalhoAusente : public DetalheCabecalho {
public:
    bool Exibindo() const override { return false; }
    bool NotaFechada() const override { return false; }
    QString ErroChaveAcessoSefaz() const override { return {}; }
    int NFEProdutorRural() const override { return 0; }
    QString CampoParceiro() const override;
    QString LegendaParceiro() const override;
    bool ChaveAcessoHabilitada(int imprimeNota) const override { return imprimeNota != 1; }
    bool ValidarEmissaoCompra() const override { return false; }
    int PlanoContasUnificado() const override { return 0; }
    int ContratoDespesa() const override { return 0; }
    bool ValidaOrdemCompraAnimais() const override { return false; }
    bool SemOrdensCompraAnimais() const override { return true; }

    void VerificaContaContabil(const QVariant&) override {}
    void HabilitaFornecedorOuCliente(int Devolucao) override { devolucao_ = Devolucao; }
    void ExibePaginaItens() override {}
    void FocaModeloDocumento() override {}
    void FocaParceiro() override {}
    void FocaSerie() override {}
    void FocaChaveAcesso() override {}
    void TravaCategoria() override {}
    void TravaEmpresa() override {}
    void ExibeChaveValidaSefaz(bool) override {}

private:
    int devolucao_ = 0;
};

}  // namespace korva::nota_entrada
