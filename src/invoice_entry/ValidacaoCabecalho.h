#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogTypes.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/invoice_entry/DetalheCabecalho.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The ordered checks that run before every post of an invoice header. A
// refusal shows its message and ends the post with the silent abort; the
// header keeps its values and nothing is written. Some steps complete the
// header (supplier's DIFAL form, origin of a return, situation of a
// cancelled NF-e, the number of an NF-e the company issues, the stamp).
namespace korva::nota_entrada {

class ValidacaoCabecalho {
public:
    // A post outside any transaction opens one in TransacaoDoPost to hold
    // the numbering lock until the save that follows ends it.
    ValidacaoCabecalho(platform::db::DataSet& Cabecalho, const ContextoLista& Lista, DetalheCabecalho& Detalhe,
                       bool ModeloExigeChaveAcesso, std::optional<platform::db::Transaction>& TransacaoDoPost);

    void Executa();

private:
    // The entry category's switches the checks read.
    struct Categoria {
        bool existe = false;
        int devolucao = 0;
        int imprimeNotaDevolucao = 0;
        int exigeOrdemCompraAnimais = 0;
        int ativa = 0;
        QString atualizaEstoqueEntrada;
        int notaComplemento = 0;
        int solicitaNumeroRecepcao = 0;
        int utilizaPermissaoUsuario = 0;
        int possuiRecepcaoFisica = 0;
    };

    void VerificaApiContabil();
    void VerificaChaveRecusadaSefaz();
    void VerificaSerieProdutorRural();
    void VerificaParceiroInformado();
    void VerificaEspecieDuplicada();
    void VerificaParceirosInativos();
    void VerificaModeloDocumento();
    void VerificaCategoriaEFornecedor();
    void LeDocumentosParaChave();
    void VerificaChaveAcesso();
    void VerificaNotaComplementandoSiMesma();
    void VerificaEmissaoOrdensCompra();
    void DefineOrigemDevolucao();
    void VerificaRecepcaoFisica();
    void VerificaRecepcaoExigida();
    void VerificaContaContabil();
    void VerificaOrigemDevolucaoComplementar();
    void TravaNumeracao();
    void VerificaNfeCancelada();
    void NumeraNotaPropria();
    void VerificaOrdensCompraAnimais();
    void VerificaTotalNegativo();
    void VerificaTimbrado();
    void VerificaContratoDespesa();
    void VerificaPermissaoCategoria();
    void VerificaDataRecepcao();
    void VerificaMunicipiosFrete();

    [[noreturn]] void Recusa(const QString& Mensagem, platform::ui::MsgDlgType Tipo = platform::ui::mtError) const;
    // The box titled ".:: Advertência ::." with the warning icon.
    [[noreturn]] void RecusaAdvertencia(const QString& Mensagem) const;

    platform::db::Field* Campo(const char* nome) const;
    QString Texto(const char* nome) const;
    bool Vazio(const char* nome) const;
    bool Inserindo() const;
    // A new header the company issues gets its number from the save.
    bool NumeradaPelaGravacao() const;

    platform::db::DataSet& N;
    const ContextoLista& lista_;
    DetalheCabecalho& detalhe_;
    const bool modeloExigeChaveAcesso_;

    Categoria categoria_;
    QString cnpjParceiro_;
    QString cnpjEmpresa_;
    std::optional<platform::db::Transaction>& transacaoDoPost_;
};

}  // namespace korva::nota_entrada
