#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The boleto files of a run: plain names in the process's private temporary
// folder, each written into a new temporary file and renamed over its name,
// so a link left in the name's place is replaced, never followed.
namespace korva::impressao {

// The path a stored or made name takes (its last part only).
QString CaminhoBoletoTemporario(const QString& nome);

// Writes the bytes under the name; returns the path.
QString GravaBoletoTemporario(const QString& nome, const QByteArray& conteudo);

// Lets `escreve` write a new file and then puts it under the name; returns the path.
QString GravaBoletoTemporario(const QString& nome, const std::function<void(const QString& caminhoNovo)>& escreve);

}  // namespace korva::impressao
