#pragma once

#include <QString>
#include <QStringView>
#include <QStringList>

// Text cleaning, padding and fixed-width helpers shared by both libraries.
// "Blank" is U+0020 only; positions are 1-based; lengths count characters.
namespace korva {

QString SomenteNumeros(QStringView Texto);
inline QString SomenteNumeros(const QString& Texto) { return SomenteNumeros(QStringView(Texto)); }

QString RemoveEspacosEsquerda(const QString& Texto);
QString RemoveEspacosDireita(const QString& Texto);
QString RemoveEspacos(const QString& Texto);

// Empty when Quantidade <= 0.
QString Replica(QChar Caractere, int Quantidade);
QString ReplicaTexto(const QString& Texto, int Quantidade);
QString Espacos(int Quantidade);

// The pad count comes from the length of Texto before trimming, so a text
// with outer blanks comes out shorter than Tamanho. None of these cuts unless
// its name ends in "Corta".
QString EspacosEsquerda(const QString& Texto, int Tamanho);
QString ZerosEsquerda(const QString& Texto, int Tamanho);
QString EspacosDireita(const QString& Texto, int Tamanho);
QString EspacosEsquerdaCorta(const QString& Texto, int Tamanho);
QString EspacosDireitaCorta(const QString& Texto, int Tamanho);
QString CentralizaTexto(const QString& Texto, int Tamanho);

// The digits of Texto as a number, zero-filled to 15 / 8 places.
QString FormataNumero15(const QString& Texto);
QString FormataNumero8Digitos(const QString& Texto);
// "99.999.999/9999-99"; also stored back into CNPJ.
QString FormataNumeroCNPJ(QString& CNPJ);

QString SubstituiCaractere(const QString& Texto, QChar De, QChar Para);
// Left to right; a replacement is never searched again; an empty De changes nothing.
QString SubstituiTexto(const QString& Texto, const QString& De, const QString& Para);
QString RemoveTrecho(const QString& Texto, int Inicio, int Quantidade);
QString RemoveAcentos(const QString& Texto);
// Drops "!", ":", "<", ">", "?", "Ç" and "ç".
QString RetiraCaracteresInvalidos(const QString& Texto);

// Lines trimmed and joined with single blanks.
QString JuntaLinhas(const QString& Texto);
// Line breaks removed, then split at every character of Separador; empty
// pieces stay.
QStringList SeparaTexto(const QString& Texto, const QString& Separador);

}  // namespace korva
