-- Titles receivable and what they received. A title of customer 91001 of
-- 1,000.00 with a 5 % discount up to five days from today, of which 400.00
-- were already received at the cash: "Liquidação de Títulos" offers 600.00
-- open and, today, 30.00 of discount (company 1 takes it into deduction 1).
-- Then the demo titles whose receipts already cover them are written off, as
-- a receipt now writes its title off, so that none of them is offered for
-- settlement or a boleto with nothing left to receive.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, sequencial_especie_titulo, codigo_indice, valor, multa,
                                      mora_diaria, desconto, data_desconto, abatimento, valor_recebido, data_emissao,
                                      data_vencimento_original, data_vencimento, origem, manual, situacao_aprovacao,
                                      usuario_criacao)
     VALUES (158001, 'REC 15801/1', 1, 1, 91001, 99550, 1, 1000.00, 0, 0, 5, current_date + 5, 0, 400.00,
             current_date - 15, current_date + 15, current_date + 15, 'F', 0, 'A', 'SUPERVISOR')
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido, data,
                                          codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2,
                                          usuario, data_criacao)
SELECT 158001, 158001, 400.00, current_date - 3, 99551, 400.00, 0, 0, 0, 0, 'SUPERVISOR', localtimestamp(0)
 WHERE EXISTS (SELECT 1 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 158001)
ON CONFLICT (id_recebimento_fatura) DO NOTHING;

UPDATE korva_fin.titulo_receber r
   SET data_baixa = (SELECT max(x.data) FROM (SELECT rt.data FROM korva_fin.recebimento_titulo rt
                                               WHERE rt.sequencial_titulo_receber = r.sequencial_titulo_receber
                                              UNION ALL
                                              SELECT rc.data FROM korva_fin.recebimento_titulo_cheque rc
                                               WHERE rc.sequencial_titulo_receber = r.sequencial_titulo_receber
                                              UNION ALL
                                              SELECT rf.data FROM korva_fin.recebimento_fatura rf
                                               WHERE rf.sequencial_titulo_receber = r.sequencial_titulo_receber) x)
 WHERE r.data_baixa IS NULL
   AND coalesce(r.valor, 0) > 0
   AND coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - pkg_titulo_receber.recebido_bruto(r.sequencial_titulo_receber) <= 0;
