#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The rules of a trip's documents: the four kinds, which rows a press
// produces, the authorisation check and the filled files' names.
namespace korva::impressao::viagem {

// Kinds of the document list ("TIPO").
inline const QString kContrato = QStringLiteral("CO");
inline const QString kDeclaracao = QStringLiteral("DE");
inline const QString kCartaFrete = QStringLiteral("CA");
inline const QString kAbastecimento = QStringLiteral("AB");

struct DocumentoViagem {
    double idModelo = 0;
    QString tipo, nomeArquivo, tipoDocumento;
    double idCte = 0;
    QString situacao;
    int formaEmissao = 0;
    QString numeroDocumento;
};

struct TiposMarcados {
    bool contrato = false, declaracao = false, cartaFrete = false, abastecimento = false;
    bool Algum() const { return contrato || declaracao || cartaFrete || abastecimento; }
};

// The kinds present in the list: the boxes enabled (and marked).
TiposMarcados TiposPresentes(const QList<DocumentoViagem>& documentos);

// The warning for the first CT-e in normal emission (1) that is not
// authorised ("A"), whatever its row's kind; contingency passes.
std::optional<QString> CteNaoAutorizado(const QList<DocumentoViagem>& documentos);

// A contract or declaration row whose box is marked is filled from its model.
bool ProduzModelo(const DocumentoViagem& documento, const TiposMarcados& marcados);

// The filled file of a model for one CT-e: "<name>-<id_cte>.<extension>", so
// that every CT-e's document is a file of its own and keeps its format.
QString NomeArquivoDoCte(const QString& nomeModelo, double idCte);

}  // namespace korva::impressao::viagem
