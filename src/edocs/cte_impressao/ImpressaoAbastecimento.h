#pragma once

#include <QList>
#include <QString>

// The fuel-supply orders of the selected CT-e's trips (previewAbastecimentoViagem).
namespace korva::edoc::cte_impressao {

// One order as the report prints it: texts already formatted.
struct OrdemAbastecimento {
    qint64 codigoOrdem = 0;
    QString data;               // the trip's date, dd/mm/yyyy
    QString numeroCte;
    QString emitente;           // the CT-e's emitter
    QString emitenteCnpj;       // "CNPJ: " ...
    QString emitenteFone;       // "Fone: " ...
    QString emitenteEndereco;
    QString fornecedor;         // the station
    QString placa;
    QString motorista;          // "Motorista: " ...
    QString motoristaCpf;       // "CPF: " ...
    QString quantidade;         // "COMPLETAR O TANQUE" or "<litres> LITROS"
    QString combustivel;
    QString gerente;
    bool linhaDivisoria = false;  // after every odd row
};

class PassosAbastecimento {
public:
    virtual ~PassosAbastecimento() = default;
    virtual void HabilitaBotoes(bool habilita) = 0;
    // The selected CT-e ids; a failure here is ignored (no selection).
    virtual QList<qint64> SelecaoCTe() = 0;
    // Not cancelled, not invoiced, of non-manual categories, by order code.
    virtual QList<OrdemAbastecimento> OrdensDe(const QList<qint64>& ctes) = 0;
    virtual void Aviso(const QString& texto) = 0;
    virtual void Emite(const QList<OrdemAbastecimento>& ordens, bool imprimir) = 0;
};

inline const QString kSemDadosAbastecimento = QStringLiteral("Não foi Encontrado Dados para a Impressão!");

void ImprimeAbastecimentoViagem(PassosAbastecimento& passos, bool imprimir);

}  // namespace korva::edoc::cte_impressao
