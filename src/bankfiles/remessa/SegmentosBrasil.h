#pragma once

#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/ItemCNAB240.h"

#include <QString>

#include <cstdint>

namespace platform::db {
class DataSet;
}

// The detail segments of bank 001's CNAB 240 remittance, one writer per
// payment modality of the lot.
namespace korva::remessa {

// The item columns the segments read, looked up once per opening of the items.
struct CamposItemBrasil {
    explicit CamposItemBrasil(const platform::db::DataSet& itens);

    Coluna SequencialItem, RazaoSocialFavorecido, TipoPessoaFavorecido, CnpjFavorecido, CodigoBancoFornecedor,
        CodigoAgenciaFornecedor, DigitoAgenciaFornecedor, ContaCorrente, DigitoContaCorrente, CodigoCompensacao,
        Modalidade, EnderecoFornecedor, BairroFornecedor, CidadeFornecedor, CepFornecedor, UfFornecedor, Vencimento,
        ValorBruto, ValorDocumento, Abatimento, ValorMora, Multa, ValorOutrasEntidades, ReceitaBrutaAcumulada,
        DigitoCodigoBarra, FatorVencimento, CampoLivre, NossoNumero, CodigoIndice, CodigoBarraBoleto,
        TipoPessoaPagador, CnpjCpfPagador, RazaoSocialPagador, TipoPessoaSacador, CnpjCpfSacador,
        RazaoSocialSacador, NomeContribuinte, CodigoReceitaTributo, TipoContribuinte, IdContribuinte,
        InscricaoEstadualTributo, CodigoDividaAtiva, Exercicio, NumeroParcelaNotificacao, NumeroReferenciaTributo,
        NumeroTitulo, PagamentoFgts, IdFgts, NumeroLacre, DigitoLacre;
};

// The lot a writer adds its item's segments to.
class LoteBrasil {
public:
    virtual ~LoteBrasil() = default;
    // Positions 1-14 of a detail record: bank, lot, "3", record number, letter.
    virtual QString InicioSegmento(const QString& banco, QChar letra) const = 0;
    // Numbers and counts a segment written after the item's first one.
    virtual void ProximoSegmento() = 0;
    virtual void Grava(const QString& registro) = 0;
    virtual const QString& Modalidade() const = 0;
    // The payment date as DDMMYYYY.
    virtual const QString& DataPagamento() const = 0;
    // CODIGO_BANCO of the account's parameters (segment J-52).
    virtual const QString& CodigoBancoParametro() const = 0;
};

using EscritorSegmentosBrasil = void (*)(LoteBrasil& lote, const CamposItemBrasil& item,
                                         const ValoresItem& valores);

// The writer of a lot modality; nullptr when the layout has none.
EscritorSegmentosBrasil EscritorDaModalidadeBrasil(const QString& modalidade);

// Positions 18-20 of segment A.
QString CodigoCompensacaoBrasil(const CamposItemBrasil& item);

}  // namespace korva::remessa
