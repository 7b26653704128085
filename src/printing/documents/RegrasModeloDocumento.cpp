/*
 * Converts stored template texts into control and SQL kinds, list entries, file names and document
 * text. Each function depends on its arguments alone; ValorLista takes one line at a time, such as
 * those LinhasLista returns trimmed.
 */
#include "src/printing/documents/RegrasModeloDocumento.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

namespace korva::impressao {

TipoParametro ClassificaTipo(const QString& tipo)
{
    TipoParametro t;
    const QString maiusculo = tipo.trimmed().toUpper();
    if (maiusculo == u"CARACTER" || maiusculo == u"NUMÉRICO")
        t.controle = ControleParametro::Edicao;
    else if (maiusculo == u"DATA")
        t.controle = ControleParametro::Data;
    else if (maiusculo == u"LISTA DE VALORES")
        t.controle = ControleParametro::Lista;
    // Compares the untrimmed text, so " DATA " gets the date control but keeps tipoSql at
    // NaoDefinido.
    if (tipo == u"Caracter")
        t.tipoSql = TipoSqlParametro::Texto;
    else if (tipo == u"Numérico")
        t.tipoSql = TipoSqlParametro::Numero;
    else if (tipo == u"Data")
        t.tipoSql = TipoSqlParametro::Data;
    return t;
}

QStringList LinhasLista(const QString& texto)
{
    QStringList linhas;
    for (const QString& l : texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!l.trimmed().isEmpty())
            linhas.append(l.trimmed());
    return linhas;
}

QVariant ValorLista(const QString& linha)
{
    bool ok = false;
    // Only a copy gets the dot: "1,5" is stored as 1.5, while "1.234,5" becomes "1.234.5", fails
    // to parse and stays the text it was.
    const double numero = QString(linha).replace(u',', u'.').toDouble(&ok);
    return ok ? QVariant(numero) : QVariant(linha);
}

QString NomeArquivoSeguro(const QString& nomeArquivo)
{
    QString nome = nomeArquivo;
    // Folders are cut at '/' only, so backslashes must be turned first: "C:\docs\a.docx" ends as
    // "a.docx".
    nome.replace(u'\\', u'/');
    nome = nome.section(u'/', -1);
    nome.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f<>:\"|?*]")));
    nome = nome.trimmed();
    // Runs after the trim, or a space in front would hide the dots; ".." becomes empty and falls
    // back to "modelo" below.
    while (nome.startsWith(u'.'))
        nome.remove(0, 1);
    if (QFileInfo(nome).completeBaseName().isEmpty())
        nome = QStringLiteral("modelo") + (nome.isEmpty() ? QString() : u'.' + QFileInfo(nome).suffix());
    return nome.left(200);
}

QString NomeDocumentoPreenchido(const QString& nome, int indice)
{
    const QFileInfo info(nome);
    const QString sufixo = info.suffix();
    // Only the last suffix is split off: "a.b.docx" with index 0 gives "a.b_1.docx".
    return info.completeBaseName() + u'_' + QString::number(indice + 1)
           + (sufixo.isEmpty() ? QString() : u'.' + sufixo);
}

QString TextoValor(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        // A time of exactly midnight counts as no time, so the value prints as a bare date.
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return valor.toString();
    }
}

}  // namespace korva::impressao
