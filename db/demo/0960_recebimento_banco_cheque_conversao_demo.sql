-- The receipts by bank, cheques and conversion: the bank kind proposes the
-- receipts account and its history, the cheque kind the same account; the
-- promissory-note species "NPR" for conversion titles; a reader workstation
-- whose serial reader is on the first serial port.
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (9601, 'NPR', 'Nota Promissória de Recebimento')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)
VALUES ('DEP', 'Depósito', 'C')
ON CONFLICT (codigo_especie_movimento) DO NOTHING;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie)
VALUES (9601, 'RECEBIMENTO DE TÍTULOS EM BANCO', 'DEP', 1)
ON CONFLICT (codigo_historico_bancario) DO NOTHING;

UPDATE korva_fin.tipo_baixa
   SET sequencial_conta_corrente = 9331, permite_alterar_conta = 1, codigo_historico_bancario = 9601,
       permite_alterar_historico = 1
 WHERE codigo_tipo_baixa IN (9331, 9332);

UPDATE korva_fin.parametros
   SET rec_acrescimo1_permite_conta = 1, rec_acrescimo1_permite_valor = 1,
       rec_desconto1_permite_conta = 1, rec_desconto1_permite_valor = 1
 WHERE codigo_empresa = 1;

INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor, bits_parada_leitor,
                                         paridade_leitor)
     VALUES (1, 'CAIXA-LEITOR', '/dev/ttyS0', 'S', '1', 'Nenhum')
ON CONFLICT DO NOTHING;
