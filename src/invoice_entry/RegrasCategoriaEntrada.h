#pragma once

#include "platform/db/DataSet.h"

#include <QString>

// The entry category of an incoming invoice and the document model: what
// they write into the header and which tabs, groups and locks of the detail
// window they ask for. The window only shows what these rules decide.
namespace korva::nota_entrada {

// What the category rules read outside the header.
struct ContextoCategoria {
    bool nova = false;              // the header is being inserted
    bool categoriaMudou = false;    // the category differs from the one last posted
    int utilizaNfe = 0;             // the list's utiliza_nfe
    QString calculoFaturamento;     // the list's vCalculoFaturamento
    int utilizaObjetoCusto = 0;     // configuration UTILIZA_OBJETO_CUSTO_ENTRADA
    // The older register: a category not found leaves the origin invoice
    // (NOTA_COMPLEMENTO, SERIE_COMPLEMENTO) as the header holds it.
    bool telaAntiga = false;
};

// The category's switches the other rules of the window read, and what the
// window shows. Defaults are those of a category that is not found.
struct ExibicaoCategoria {
    bool encontrada = false;
    // Switches of the form.
    int nfeProdutorRural = 0;
    int registroC100 = 0;
    int obrigatorioTituloPagar = 0;
    int apontamentoRetornoRemessa = 0;
    int quantidadeCaixa = 0;
    int informarQtdeAuxMovEstoque = 0;
    int nfFrete = 0;
    int estoque = 0;
    int creditoIcmsAtivoPermanente = 0;
    int solicitaBoletimOcorrencia = 0;
    int exigeOrdemAbastecimento = 0;
    int contratoDespesa = 0;
    int nfeEstorno = 0;
    bool validaComissao = false;
    bool validaComissaoCompra = false;
    bool validaFechamentoFreteCompra = false;
    bool nfImportacaoCat108 = false;
    QVariant obrigaOrdemCompra;  // Null: unchanged
    // What the window shows.
    bool valoresTravados = false;   // products, discounts, expenses, services and total locked at 0
    bool recepcaoProduto = false;
    bool ufDestino = false;
    bool abaImpostos = false;
    bool grupoIcms = false;
    bool grupoOutrosImpostos = false;
    bool abaHistoricoBem = false;
    bool abaInvoices = false;
    bool boletimOcorrencia = false;
    bool ordemCompra = true;
    bool ordemAbastecimento = false;
    bool contratoDespesas = false;
    bool ordemCompraAnimais = false;
    bool abaContabil = false;
    bool abaTransporte = false;
    bool volumes = false;
    bool devolucao = false;          // the partner is the client
    bool origem = false;             // "NF Origem" and "Série NF Origem"
    bool numeracaoPropria = false;   // species, series, number, document and complement locked
    bool abaDocumentosRelacionados = false;
    bool recepcaoFisica = false;
    bool recepcaoMaterial = false;
};

// Models whose invoices carry transport data (CT-e and alike).
bool ModeloDeTransporte(const QString& CodigoModelo);
// Models of energy and communication invoices, which show the tab "Energia".
bool ModeloDeEnergia(const QString& CodigoModelo);

// The number a company that numbers its own returns gives the next one of
// that species and series: one more than the greatest of its outgoing
// invoices and of the entries it issued ('D'); 1 when there is none.
QVariant ProximoNumeroProprio(const QVariant& CodigoEmpresa, const QVariant& Especie, const QVariant& Serie);

// The category rules on a header in insert or edit state.
ExibicaoCategoria AplicaRegrasCategoria(platform::db::DataSet& Cabecalho, const ContextoCategoria& Contexto);

// The tab "Energia" for the header's model: shown for an energy model, whose
// empty connection type and voltage group take the company's defaults;
// otherwise both become 0 (an empty one stays empty). Returns whether the tab shows.
bool AplicaModeloEnergia(platform::db::DataSet& Cabecalho);

struct ResultadoModelo {
    bool encontrado = false;
    bool mudou = false;
    bool transporte = false;  // the tab "Transporte" shows
};

// Leaving the document model: reads its description and key; unknown code:
// both cleared, "Modelo do Documento inválido ou não cadastrado!" and a
// silent abort. A change away from a transport model (unless the category
// reverses an NF-e) clears freight type and transport modality.
ResultadoModelo AplicaModeloDocumento(platform::db::DataSet& Cabecalho, const QString& ModeloAnterior, int NfeEstorno);

}  // namespace korva::nota_entrada
