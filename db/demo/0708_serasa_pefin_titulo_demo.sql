-- The past-due title NF 7002/1 communicated to the credit bureau with a
-- boleto, in a closed batch; an item of another communication kind on the
-- same title stays off the page.
INSERT INTO korva_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_fechamento, usuario_fechamento)
     VALUES (91001, 12, current_date - 2, 'COBRANCA')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, indicador_tipo_comunicado,
                                         codigo_empresa, numero_titulo, numero_titulo_banco, data_emissao,
                                         data_vencimento, data_base, valor_boleto, id_especie_cobranca)
     VALUES (91001, 91001, 'B', 1, 'PEFIN 7002', '00091001', current_date - 2, current_date + 8, current_date - 2,
             2428.11, 91),
            (91002, 91001, 'C', 1, 'PEFIN 7002C', NULL, current_date - 2, NULL, current_date - 2, NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item,
                                                   sequencial_titulo_receber)
     VALUES (91001, 91001, 91002), (91002, 91002, 91002)
ON CONFLICT DO NOTHING;
