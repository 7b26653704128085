-- The cash register in the demo: settlements go through a cash; the demo
-- user "supervisor" has opened the cash of account 74000 ("Caixa Loja") and
-- taken authentication number 3; a second account receives transfers; a
-- transfer history. The authentication printer is a file under var/ (set by
-- the host command of tarquel.sh).
UPDATE korva.config_korva SET utiliza_caixa_financeira = 1, autentica_documento_liquidacao = 1;

INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES
    (7400, 9331, 1, '74000', 'Caixa Loja', 'S', 1),
    (7401, 9331, 1, '74001', 'Cofre Central', 'S', 1)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, transferencia) VALUES
    (7400, 'Transferência de caixa', 1)
ON CONFLICT (codigo_historico_bancario) DO NOTHING;

INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa,
                                        sequencial, usuario, data)
SELECT nextval('korva_fin.sq_caixa_financeira'), 7400, v.valor, v.tipo, v.linha, v.sequencial, 'SUPERVISOR', v.data
  FROM (VALUES (0::numeric, 'A', '**** ABERTURA LOCAL DE CAIXA ****', 0, TIMESTAMP '2024-05-10 08:00:00'),
               (250.00, '+', '**** TRANSFERENCIA DE CAIXA ****', 3, TIMESTAMP '2024-05-10 08:05:00'))
       AS v(valor, tipo, linha, sequencial, data)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.caixa_financeira WHERE sequencial_conta_corrente = 7400);
