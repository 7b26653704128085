-- Collection instructions of the titles receivable: kinds governing the
-- discount (T), the local company (L), the collection species (I), the
-- value (V) and the rebate (A); on title 91001 two rebate instructions that
-- update the title (the older one sent in a remittance) and a discount one.
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao, complemento, visivel_titulo_receber, atualiza_titulo,
                                          necessita_aprovacao) VALUES
    (9101, 'Concessão de desconto', 'T', 'C', NULL, 1, 1, 0, 0),
    (9102, 'Troca de empresa local', 'L', NULL, NULL, 0, 1, 0, 0),
    (9103, 'Alteração da espécie de cobrança', 'I', 'C', NULL, 1, 1, 0, 0),
    (9104, 'Alteração de valor', 'V', 'V', NULL, 1, 1, 0, 1),
    (9105, 'Concessão de abatimento', 'A', 'N', 'A', 1, 1, 1, 0),
    (9106, 'Cancelamento de abatimento', 'A', 'N', 'S', 1, 1, 1, 0),
    (9107, 'Prorrogação de vencimento', NULL, 'D', NULL, 1, 1, 0, 0)
ON CONFLICT DO NOTHING;

UPDATE korva_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE username = 'SUPERVISOR';

SELECT setval('korva_fin.sq_instrucao_titulo', greatest(91100, nextval('korva_fin.sq_instrucao_titulo')));
-- Written one by one: the rebate kinds change the title as they go in.
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                        codigo_instrucao_cobranca, data, data_criacao, usuario, complemento,
                                        observacao, sequencial_remessa, usuario_criacao)
SELECT v.*, 'SUPERVISOR'
  FROM (VALUES
    (91001, 91001, 9105, current_date - 15 + time '09:00', current_date - 15 + time '09:00', 1, '200,00',
     'Abatimento negociado pelo representante.', 91001),
    (91002, 91001, 9105, current_date - 3 + time '14:30', current_date - 3 + time '14:30', 1, '50,00',
     'Abatimento de avaria na entrega.', NULL),
    (91003, 91001, 9101, current_date - 2 + time '10:15', current_date - 2 + time '10:15', 1, '5%',
     NULL, NULL)) AS v(s, t, c, d, dc, u, comp, obs, rem)
 WHERE EXISTS (SELECT 1 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 91001)
ON CONFLICT DO NOTHING;

-- The older rebate went out in remittance 57 and the bank's return answered it;
-- the discount was seen and then approved.
INSERT INTO korva_fin.remessa (sequencial_remessa, numero_remessa, data)
VALUES (91001, 57, current_date - 14 + time '18:00') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.retorno (sequencial_retorno, data)
VALUES (91001, current_date - 12 + time '07:30') ON CONFLICT DO NOTHING;
UPDATE korva_fin.instrucao_titulo SET sequencial_retorno = 91001
 WHERE sequencial_instrucao_receber = 91001 AND sequencial_retorno IS NULL;
INSERT INTO korva_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_instrucao_receber)
SELECT v.* FROM (VALUES ('V', 'SUPERVISOR', current_date - 2 + time '11:00', 91003),
                        ('A', 'SUPERVISOR', current_date - 1 + time '08:45', 91003)) AS v(tipo, u, d, i)
 WHERE EXISTS (SELECT 1 FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 91003)
   AND NOT EXISTS (SELECT 1 FROM korva_fin.titulo_pagar_aprovacao a WHERE a.sequencial_instrucao_receber = 91003);
