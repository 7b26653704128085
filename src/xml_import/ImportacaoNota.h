#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/MemTable.h"
#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/DadosDocumento.h"
#include "src/xml_import/ItensGravacaoImportacao.h"
#include "src/xml_import/MapeamentoItens.h"
#include "src/xml_import/MemoriaGravacaoImportacao.h"
#include "src/xml_import/TitulosGravacaoImportacao.h"

namespace korva::xml {

// What the caller knows of an import before the document is read.
struct EntradaImportacao {
    VersaoImportacao versao = VersaoImportacao::V3;
    qint64 codigoEmpresa = 0;
    QString ufEmpresa;
    QString especie;  // "NFE" or "CTE"
    qint64 codigoFornecedor = 0;  // known to the caller, else 0
    QByteArray xml;  // the document, UTF-8, as received
    std::optional<DocumentoFiscalXml> lido;  // the same document already read, if the caller read it
};

// The entry category as the import took it at the category's exit.
struct CategoriaImportada {
    qint64 codigo = 0;    // SeqCategoriaEntrada
    qint64 anterior = 0;  // the category the items were mapped by; 0 before the first
    bool regrasAutomaticas = false;  // the automatic entry tax rules are in force
    int apontamentoRemessa = 0;      // the items return remittances
    int servicos = 0;
    qint64 idModalidadeTransporte = 0;
    int permiteTransporteInterestadual = 0;
    int calculaQuantidade = 0;  // the user gives the auxiliary quantity
    int ordemCompraDireta = 0;
    int solicitaBoletim = 0;
    int contratoDespesa = 0;
    int ordemCompraAnimais = 0;
};

// The cost account and object a Multi CT-e run hands over.
struct ContaMultiCte {
    qint64 conta = 0;
    qint64 objetoCusto = 0;
    QString descricaoConta;
    QString descricaoObjetoCusto;
};

// What the save writes besides the document: the user's answers and the rows
// the grids hold when "Importar" is pressed.
struct GravacaoImportada {
    qint64 categoria = 0;
    QDate dataEntrada;
    QDate dataEmissao;
    std::optional<qint64> contrato;  // an expense contract's parcel
    QDate vencimentoContrato;
    std::vector<qint64> ordensAnimais;
    std::vector<qint64> boletins;
    bool regraFinanceira = false;  // the panel of the returns' financial rule is shown
    std::optional<qint64> codigoCliente;  // a return: the issuer as customer
    // The item rows, one per document line, in the orders the memory learns them.
    std::vector<LinhaMemoriaImportacao> memoriaPorMaterial;
    std::vector<LinhaMemoriaImportacao> memoriaAgrupada;
    std::vector<ItemGravacao> itens;
    std::vector<CustoGravacao> custos;
    QStringList ordensCompra;  // "year/number"
    std::vector<TituloGravacao> titulos;
    std::vector<DocumentoRelacionado> documentos;
};

// One import of an NF-e or CT-e: the document, read once, what the load and
// the mapping made of it, and what the save writes.
struct ImportacaoNota {
    VersaoImportacao versao = VersaoImportacao::V3;
    qint64 codigoEmpresa = 0;
    QString ufEmpresa;
    QString especie;        // "NFE" or "CTE", as the caller named it
    QString tipoDocumento;  // "NFe" or "CTe", set by the load
    QString chaveAcesso;
    qint64 codigoFornecedor = 0;
    QByteArray xml;
    std::optional<DocumentoVinculado> documento;
    QString cnpjEmitente;
    bool carregada = false;  // the load is done: the grid's checks speak
    ImportacaoCarregada carga;
    ResultadoMapeamento mapeamento;
    CategoriaImportada categoria;
    std::optional<ContaMultiCte> multiCte;
    GravacaoImportada gravacao;

    bool NFe() const { return tipoDocumento == QLatin1String("NFe"); }
    const QString& Numero() const { return carga.cabecalho.numeroNota; }
};

// The import of a document: bound once as the kind the caller named, its key
// read. Raises EDocumentoRecusado for a text that is not that document.
ImportacaoNota MontaImportacao(const EntradaImportacao& entrada);

// The load: header, supplier, titles and referenced documents of the bound
// document (the supplier's code as found).
void CarregaImportacao(ImportacaoNota& importacao, FonteDadosCarga& dados, FonteTitulosCarga& titulos,
                       EscolhaAdiantamentos& escolha);

// The current row of an item table as the mapping memory learns it.
LinhaMemoriaImportacao LinhaMemoriaAtual(platform::db::MemTable& itens);

// The save's item rows as an item table holds them: the grouped rows in the
// save's order and the memory's rows in its two orders. The table's index is
// left as it was.
void LeItensTabela(platform::db::MemTable& itens, GravacaoImportada& gravacao);

// The save's rows of mapped lines with nothing typed over them (an unattended
// import): through an item table as the window's.
void DefineItensMapeados(GravacaoImportada& gravacao, const std::vector<LinhaImportacao>& linhas);

// The document's titles as the save writes them (the titles grid's rows).
std::vector<TituloGravacao> TitulosDaCarga(const std::vector<TituloImportacao>& titulos);

}  // namespace korva::xml
