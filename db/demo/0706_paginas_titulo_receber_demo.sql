-- The further pages of a title receivable: a bordero of title NF 7002/1,
-- follow-up comments of two users on NF 7001/1 (the supervisor may delete
-- only own ones, the collection user anyone's), invoice lines kept with it.
INSERT INTO korva_fin.bordero (sequencial_bordero, codigo_banco, data_bordero)
     VALUES (91001, 341, current_date - 35)
ON CONFLICT DO NOTHING;
UPDATE korva_fin.titulo_receber SET sequencial_bordero = 91001 WHERE sequencial_titulo_receber = 91002;

INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, comentario,
                                                 data_ocorrencia, data_prox_ocorrencia, usuario)
     VALUES (91001, 91001, 'Cliente pediu segunda via do boleto por e-mail.', current_date - 3, current_date + 2,
             'SUPERVISOR'),
            (91002, 91001, 'Contato com o financeiro: pagamento previsto para o vencimento.', current_date - 1, NULL,
             'COBRANCA')
ON CONFLICT DO NOTHING;
SELECT setval('korva_fin.sq_comentario_titulo_receber', greatest(91100, nextval('korva_fin.sq_comentario_titulo_receber')));

INSERT INTO korva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir)
     VALUES (1, 1, 1)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET bo_permite_usuario_excluir = excluded.bo_permite_usuario_excluir,
       bo_permite_outros_excluir = excluded.bo_permite_outros_excluir;
INSERT INTO korva_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (1, 'COBRANCA')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,
                                                 observacao1, observacao2, observacao3, observacao4)
     VALUES (91001, 91001, '05', '7001', '1', 4500.00)
ON CONFLICT DO NOTHING;
