#!/usr/bin/env python3
"""Writes the demo bank return files: the demo payments 8001 (credit in
account, 1.250,75) and 8002 (boleto, 350,00), paid on 20/03/2026, one file
per reader family. The host's return window opens its file dialog here.
Run it from this folder after changing a file.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tests", "fixtures", "retorno"))
from gera_fixtures import det, grava, header240, linha, lote240, pagfor_det, safra_det, trailers240  # noqa: E402

FORNECEDOR = "AGROPECUARIA BOA VISTA LTDA"
BOLETO = "JOAO ARAUJO"


def cnab240():
    """The generic CNAB 240 reader (Banco do Brasil and the bank 756 account)."""
    b = "756"
    linhas = [header240(b), lote240(b, "20", "41")]
    linhas.append(det(b, "A", {21: "756", 24: "04410", 29: "2", 30: "000000998877", 42: "3", 44: FORNECEDOR,
                               74: "00000000000000008001", 94: "20032026", 155: "20032026",
                               163: "000000000125075"}, "00"))
    linhas.append(det(b, "J", {18: "34197112400000350001", 62: BOLETO, 92: "20032026", 145: "20032026",
                               153: "000000000035000", 183: "8002"}, "00"))
    linhas += trailers240(b)
    grava("retorno_cnab240.ret", linhas)


def itau():
    """Itaú's CNAB 240."""
    b = "341"
    linhas = [header240(b), lote240(b, "20", "41")]
    linhas.append(det(b, "A", {21: "756", 24: "04410", 29: "2", 30: "000000998877", 42: "3", 44: FORNECEDOR,
                               74: "8001", 94: "20032026", 120: "000000000125075", 155: "20032026",
                               163: "000000000125075"}, "00"))
    linhas.append(det(b, "J", {18: "34197112400000350001", 62: BOLETO, 92: "20032026", 100: "000000000035000",
                               145: "20032026", 153: "000000000035000", 183: "8002"}, "00"))
    linhas += trailers240(b)
    grava("retorno_itau.ret", linhas)


def pagfor():
    """Bradesco PagFor (500 positions)."""
    # A confirmation of payments: paid lines carry "BW".
    linhas = [linha(500, {1: "0", 68: "2", 106: "1"})]
    comum = {3: "045997418000153", 18: FORNECEDOR, 96: "756", 99: "04410", 104: "2", 105: "0000000998877",
             118: "3", 166: "20260320", 195: "00001250", 203: "75", 205: "0000000001250", 218: "75",
             250: "01", 264: "01", 266: "20260320", 416: "TITULO 4711"}
    linhas.append(pagfor_det({**comum, 120: "D", 121: "000000000008001", 279: "BW"}))
    linhas.append(pagfor_det({**comum, 3: "052998224725000", 18: BOLETO, 120: "D", 121: "000000000008002",
                              195: "00000350", 203: "00", 205: "0000000000350", 218: "00", 264: "31", 279: "BW",
                              416: "TITULO 88120"}))
    grava("retorno_bradesco_pagfor.ret", linhas)


def safra():
    """Safra (400 positions)."""
    linhas = [linha(400, {1: "0", 2: "2", 3: "RETORNO"})]
    linhas.append(safra_det({39: "000000000000000000008001", 63: "45997418000153", 80: "4711", 108: "L",
                             109: "00", 147: "200326", 153: "0000000125075", 218: "0000000125075", 247: "756",
                             250: "0004410", 260: "0000998877", 296: FORNECEDOR, 385: "200326"}))
    linhas.append(safra_det({39: "000000000000000000008002", 63: "52998224725", 80: "88120", 108: "L",
                             109: "00", 147: "200326", 153: "0000000035000", 218: "0000000035000", 247: "341",
                             250: "0000001", 260: "0000000001", 296: BOLETO, 385: "200326"}))
    linhas.append(linha(400, {1: "9"}))
    grava("retorno_safra.ret", linhas)


def unibanco():
    """Unibanco (up to 500 positions)."""
    linhas = [linha(500, {1: "0", 2: "RETORNO UNIBANCO"})]
    linhas.append(linha(500, {1: "1", 165: FORNECEDOR, 195: "4410", 199: "998877", 205: "3", 215: "756",
                              273: "0000008001", 376: "17", 378: "200326", 399: "200326",
                              405: "0000000125075", 488: "0000000125075"}))
    linhas.append(linha(500, {1: "2", 44: "0341", 65: "9", 66: "0000000035000", 100: "200326", 106: BOLETO,
                              231: "000000000008002", 253: "200326", 351: "200326", 376: "52"}))
    linhas.append(linha(500, {1: "9"}))
    grava("retorno_unibanco.ret", linhas)


if __name__ == "__main__":
    cnab240()
    itau()
    pagfor()
    safra()
    unibanco()
