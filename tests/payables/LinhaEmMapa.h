#pragma once

#include "src/payables/LinhaColunas.h"

#include <QMap>

// A modality row kept in a map, for the per-bank routines' tests.
class LinhaEmMapa : public korva::titulo_pagar::LinhaColunas {
public:
    QMap<QString, QString> colunas;
    QString Texto(const QString& coluna) const override { return colunas.value(coluna); }
    void Escreve(const QString& coluna, const QString& valor) override { colunas[coluna] = valor; }
};
