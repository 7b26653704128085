#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {
class Database;
}

// Builds the NF-e document block of the text sent to the manager from the
// tag queries, and stores it on the invoice.
namespace korva::edoc {

struct ContextoTX2NFe {
    // First letter of the environment ("P" production, "H" testing).
    QString ambiente = QStringLiteral("P");
    // The installation's technical-responsible code (never logged).
    QString csrt;
    // The manager's printer the user chose for its documents ("" its default).
    QString impressora;
    // The company's NF-e environment (1 production, 2 homologation); 0 reads
    // it from the company's e-document parameters.
    int ambienteNFe = 0;
    // The log of the window (may be empty).
    std::function<void(const QString&, const QColor&)> log;
    // Puts the invoice back in typing when a payment code is not yet valid.
    std::function<void(int id_nota)> voltaDigitacao;
};

// Which item codes of an invoice call for the totals' adjustments.
struct IndicadoresCST {
    int existeCST900 = 0;
    int existeCST51 = 0;
    int existeCSTMonofasica = 0;
};

class GeradorTX2NFe {
public:
    GeradorTX2NFe(platform::db::Database& Banco, ContextoTX2NFe Contexto);

    // The invoice's block "INCLUIR" … "SALVAR" into Nota.NFe and its key into
    // chave_acesso; the text is stored in ARQUIVO_TX2. Raises on a missing
    // key, a category without reversal, a refused series; a payment code not
    // yet valid logs, puts the invoice back in typing and aborts silently.
    void gerarTX2NFe(TNFe& Nota);

    // "NumLote=" + the next batch number; returns it.
    qint64 adicionarNumeroLote(QStringList& Linhas);

    // Model code of the invoice ("55" when it has none).
    QString retornaModeloNFe(int IdNota);
    // 1 for each flag whose query finds an item of that code.
    IndicadoresCST LeIndicadoresCST(int IdNota);
    QDateTime dataVigenciaNotaTecnica(const QString& Codigo, const QString& Modelo, const QString& Ambiente,
                                      double Versao, qint64 Empresa);

    void incluirPagamentosNFe(QStringList& Linhas, int IdNota);
    // The export lines of the item's first container row, no block words.
    void adicionarExportacaoItemNFe(QStringList& Linhas, qint64 IdItemNota);
    void incluirExportacaoItemNFe(QStringList& Linhas, qint64 IdItemNota);
    void incluirOrigemCombustivelItemNFe(QStringList& Linhas, qint64 IdItemNota);
    void adicionarAutorizadosXmlNFe(QStringList& Linhas, int IdNota);
    void adicionarEmailTX2NFe(TNFe& Nota);

private:
    void log(const QString& Texto, const QColor& Cor) const;
    void validarCategoriaNotaEntrada(const QString& TipoNota, int IdNota);
    void adicionarItensNFe(QStringList& Linhas, int IdNota, qint64 Empresa);
    int ambienteNFe(qint64 Empresa);
    QDateTime LeVigencia(const QString& Codigo, const QString& Modelo, const QString& Ambiente, double Versao,
                         qint64 Empresa);

    platform::db::Database& banco_;
    ContextoTX2NFe contexto_;
    QHash<qint64, int> ambientes_;
    QHash<QString, QDateTime> vigencias_;
    QHash<int, QString> modelos_;
};

}  // namespace korva::edoc
