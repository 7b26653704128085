#pragma once

#include "platform/core/Decimal.h"

#include <QList>
#include <QString>

// The window-free rules of the DACTE conference layouts and of the trips'
// fuel orders: the computed lines and labels their bands print.
namespace korva::edoc::cte_impressao {

// One cargo line of a CT-e: unit code ("01" kg, "02" ton...) and quantity.
struct CargaCTe {
    QString unidade;
    platform::Decimal quantidade;
};

// The "TARIFA" line: for units "01" and "02" the CT-e's component total over
// the unit's summed quantity (unit "01" in thousands), a zero quantity
// giving 0; the quotients added.
platform::Decimal TarifaDacte(const platform::Decimal& totalComponentes, const QList<CargaCTe>& cargas);

// "1/" + the header counter of the run.
QString RotuloPaginaDacte(int contadorCabecalhos);

// A document line of the CT-e.
struct DocumentoDacte {
    QString descricao;  // "CHAVE: <key> NF <number>", empty without a key
    QString tipo;       // "NFe" with a key, else "NF"
};
DocumentoDacte DescreveDocumento(const QString& chave);
// The document band: without a key its description and the pick-up CNPJ
// show and the key hides; with one the reverse.
struct CamposDocumentoDacte {
    bool descricao = false, cpfEmitente = false, chave = false;
};
CamposDocumentoDacte CamposDocumento(const QString& chave);

// A vehicle of the CT-e as the conference lists it.
struct VeiculoDacte {
    QString tipoRodado;  // code "00".."06"
    QString placa;
    QString uf;
    QString rntrcProprietario;
};
QString TipoVeiculo(const QString& tipoRodado);       // "Reboque" for 00, else "Tração"
QString DescricaoRodado(const QString& tipoRodado);
// Distinct vehicles, the traction ones before the trailers, each group in its order.
QList<VeiculoDacte> OrdenaVeiculos(const QList<VeiculoDacte>& veiculos);

// Fuel order texts.
QString QuantidadeAbastecimento(bool completarTanque, const platform::Decimal& litros);
// The separator line follows every odd row (1-based).
bool LinhaDivisoriaAposLinha(int numeroLinha);

}  // namespace korva::edoc::cte_impressao
