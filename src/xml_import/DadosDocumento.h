#pragma once

#include <QString>
#include <vector>

#include "platform/core/Decimal.h"
#include "src/xml_import/DocumentoFiscalXml.h"
#include "src/xml_import/LeitoresImpostos.h"

namespace korva::xml {

// The document bound for an import, with the tax numbers of its two parties.
struct DocumentoVinculado {
    DocumentoFiscalXml documento;
    QString cnpjEmitente;      // CNPJ, or the CPF of an NF-e issued by a person
    QString cnpjDestinatario;  // CNPJ, or CPF
};

// Binds the text as an NF-e when `especie` is exactly "NFE", as a CT-e otherwise.
DocumentoVinculado VinculaDocumento(const QByteArray& bytes, const QString& especie);
// The same with the size cap given: a run over many documents reads the
// preference once (TamanhoMaximoDocumentoXml) instead of once per document.
DocumentoVinculado VinculaDocumento(const QByteArray& bytes, const QString& especie, qint64 tamanhoMaximo);
// Binds a document already read.
DocumentoVinculado VinculaDocumento(DocumentoFiscalXml documento);

// Header of the document. Amounts are the decimals the document writes; a
// missing amount reads as 0, the total alone is required.
struct CabecalhoDocumento {
    QString chaveAcesso;  // NF-e: the whole @Id; CT-e: the 44 digits of "CTe" + key
    QString dataEmissao;  // "dd/mm/yyyy", "//" without dhEmi
    QString numeroNota;
    QString serie;
    QString especie;      // NF-e: ide/mod; CT-e: "57"
    platform::Decimal despesasAcessorias;
    platform::Decimal valorTotal;
    platform::Decimal descontos;
    platform::Decimal totalProdutos;
    platform::Decimal valorServico;
    platform::Decimal valorIpiNota;
    platform::Decimal valorFrete;
    platform::Decimal substituicaoIcms;
    QString municipioOrigem, municipioDestino;  // CT-e
    QString ufInicio, ufFim;                    // CT-e
    QString pesoBruto, pesoLiquido, especieVolume;  // the last vol of an NF-e
    QString placaTransporte;
    QString ufTransportadora;
};

// Raises EConvertError when the total is missing or any amount is not a number.
CabecalhoDocumento LeCabecalho(const DocumentoFiscalXml& documento);

// "2024-03-05T10:00:00-03:00" -> "05/03/2024", by character positions.
QString DataDoDocumento(const QString& texto);

// One det of an NF-e, as the document gives it.
struct ItemDocumento {
    int numero = 0;  // @nItem
    QString codigo;  // cProd
    QString descricao;
    QString unidade;
    QString cfop;
    QString pedido;  // xPed
    platform::Decimal quantidade;
    platform::Decimal valorUnitario;
    platform::Decimal valorBruto;
    platform::Decimal valorFrete;
    platform::Decimal desconto;
    platform::Decimal outrasDespesas;
    ImpostoICMS icms;
    ImpostoSimples ipi, pis, cofins;

    // Gross less the discount plus the other expenses; freight stays out.
    platform::Decimal ValorLiquido() const;
};

std::vector<ItemDocumento> LeItensNFe(const DocumentoFiscalXml& documento);

// A value component of a CT-e (vPrest/Comp).
struct ComponenteFrete {
    QString nome;
    platform::Decimal valor;
};

std::vector<ComponenteFrete> LeComponentesCTe(const DocumentoFiscalXml& documento);

// Point-decimal text of the document as a Decimal; empty is 0.
platform::Decimal DecimalDoDocumento(const QString& texto);

}  // namespace korva::xml
