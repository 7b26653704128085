#pragma once

#include "src/bankfiles/remessa/ItemCNAB240.h"

#include <QDate>
#include <QString>

namespace platform::db {
class DataSet;
class Field;
}  // namespace platform::db

// One item of a Bradesco CNAB 240 remittance as its detail records read it.
namespace korva::remessa::bradesco240 {

// The item columns the layout reads, looked up once per run.
struct CamposItem {
    using F = const platform::db::Field*;
    CamposValoresItem Valores;
    F Tipo, SequencialItem, Modalidade, Finalidade, NumeroTitulo;
    F BancoFornecedor, AgenciaFornecedor, DigitoAgenciaFornecedor, ContaCorrente, DigitoContaCorrente, TipoContaTitulo;
    F RazaoFavorecido, TipoPessoaFavorecido, CnpjFavorecido;
    F EnderecoFornecedor, BairroFornecedor, CidadeFornecedor, CepFornecedor, UfFornecedor;
    F VencimentoSemFormato, ValorDocumento;
    F InformacaoPix, TipoChave, ChavePix, PixQrcode;
    F NossoNumero, CampoLivre, DigitoCodigoBarra, CodigoIndice, FatorVencimento;
    F TipoPessoaPagador, CnpjCpfPagador, RazaoPagador, TipoPessoaSacador, CnpjCpfSacador, RazaoSacador;
    F NomeContribuinte, CodigoReceita, TipoContribuinte, IdContribuinte, Exercicio, NumeroReferencia;
    F InscricaoEstadual, DividaAtiva, ParcelaNotificacao, ReceitaBruta, OutrasEntidades;
    F CodigoBarraBoleto, VencimentoBoleto, PagamentoBoleto, PagamentoFgts, IdFgts, NumeroLacre, DigitoLacre;

    static CamposItem Resolve(const platform::db::DataSet& itens);
};

// What every detail record of the item on which the item query stands needs
// besides its columns.
struct ItemEmGravacao {
    const CamposItem& Campos;
    QString Modalidade;  // the batch's
    QString NumeroLote;
    QDate DataPagamento;
    ValoresItem Valores;
    int Sequencia = 0;  // of the record being written

    // The item's kind and key, trimmed: "D1234".
    QString Referencia() const;
    // "237", batch, "3", sequence and the segment letter.
    QString Inicio(QChar letra) const;
};

bool Pix(const QString& modalidade);

// Clearing code of segment A by the payee's bank and the modality.
QString CodigoCompensacao(const QString& bancoFornecedor, const QString& modalidade);

// Payment segments: credits and transfers (A, B), PIX (A, B, J, J-52) and
// boletos (J, J-52).
QString SegmentoA(const ItemEmGravacao& item);
QString SegmentoB(const ItemEmGravacao& item);
QString SegmentoJ(const ItemEmGravacao& item);
QString SegmentoJ52(const ItemEmGravacao& item);

// Bills and taxes: O (bar code), W (FGTS after O) and N (taxes without a bar
// code). A DARF Simples without accumulated gross revenue has no rate: it is
// refused before writing, and raises here.
QString SegmentoO(const ItemEmGravacao& item);
QString SegmentoW(const ItemEmGravacao& item);
QString SegmentoN(const ItemEmGravacao& item);

}  // namespace korva::remessa::bradesco240
