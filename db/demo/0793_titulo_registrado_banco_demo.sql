-- The registration of title 79202 sent to the bank in remittance 79201, and
-- the company's receipt flags: a late title's fine in surcharge 1, its
-- interest in surcharge 2.
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                        codigo_instrucao_cobranca, data, data_criacao, usuario_criacao,
                                        complemento, sequencial_remessa)
VALUES (79202, 79202, 1, korva.agora()::date - 5, korva.agora() - interval '5 days', 'SUPERVISOR', '.', 79201)
ON CONFLICT (sequencial_instrucao_receber) DO NOTHING;

UPDATE korva_fin.parametros SET rec_acrescimo1_multa = 1, rec_acrescimo2_mora = 1 WHERE codigo_empresa = 1;
