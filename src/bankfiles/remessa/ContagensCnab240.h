#pragma once

#include <cstdint>

namespace korva::remessa {

class ExecucaoRemessa;

// The records a CNAB 240 layout writes, counted as the file check reads
// them: every record, the control records (file and lot headers and
// trailers), the detail records, and those of the current lot with its sum.
// Each change reaches the password window at once.
class ContagensCnab240 {
public:
    // Starts a file: everything at zero, a lot at its trailer's own record.
    explicit ContagensCnab240(ExecucaoRemessa& execucao);

    // The file header or the file trailer.
    void Controle();
    void CabecalhoLote();
    // A detail record of the current lot.
    void Detalhe();
    // The lot trailer: the next lot starts afresh.
    void TrailerLote();
    void SomaAoLote(std::int64_t centavos) { somaLote_ += centavos; }
    void SomaAoGerado(std::int64_t centavos);

    // The lot's records with its trailer, once written.
    int RegistrosLote() const { return registrosLote_; }
    std::int64_t SomaLote() const { return somaLote_; }
    // Every record written so far.
    std::int64_t Registros() const { return registros_; }

private:
    void Publica();

    ExecucaoRemessa& execucao_;
    int registrosLote_ = 1;
    std::int64_t somaLote_ = 0;
    std::int64_t gerado_ = 0;
    std::int64_t registros_ = 0;
    std::int64_t controle_ = 0;
};

}  // namespace korva::remessa
