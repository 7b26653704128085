#pragma once

#include "src/bankfiles/remessa/CamposItau.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// The records of the Itaú SISPAG file (bank 341, file layout "080", lot
// layout "040") that frame every lot, and the detail records of the credit,
// PIX and boleto lots. Each function returns one 240-character record (longer
// when a field that is never cut is too long, which the file check reports).
namespace korva::remessa::itau {

QString HeaderArquivo(const Empresa& empresa, const QDateTime& agora);
QString HeaderLote(const Empresa& empresa, const QString& numeroLote, const QString& finalidade,
                   const QString& modalidade);

// Positions 1-14 of a detail record: bank, lot, "3", record number, segment.
QString InicioDetalhe(const ItemEmEscrita& item, char segmento);

// Credit, transfer and PIX lots: A then B; PIX by QR code adds J and J-52.
QString SegmentoA(const ItemEmEscrita& item);
QString SegmentoB(const ItemEmEscrita& item);
// Boleto lots: J, J-52 with the drawer, B.
QString SegmentoJ(const ItemEmEscrita& item);
QString SegmentoJ52Sacador(const ItemEmEscrita& item);
QString SegmentoJ52Pix(const ItemEmEscrita& item);

// What a lot trailer carries: its record count (header and trailer included)
// and its sums in cents.
struct TotaisLote {
    QString NumeroLote;
    int Registros = 0;
    std::int64_t Total = 0;
    std::int64_t Acrescimos = 0;        // of the segment N items
    std::int64_t DeducoesVeiculos = 0;  // of the vehicle-tax ("25") items
};

// The lot trailer of the credit, PIX and boleto lots (and of a run's first
// lot when it has no items).
QString TrailerLoteCredito(const TotaisLote& totais);
QString TrailerArquivo(const QString& quantidadeLotes, int quantidadeRegistros);

}  // namespace korva::remessa::itau
