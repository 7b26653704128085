-- Documents addressed to the demo company, for the list's "Importação XML" tab:
-- one of each manifest state, a cancelled one and a CT-e; one Multi CT-e row.
INSERT INTO korva_fis.mde_consultaretorno
    (id_mdeconsultaretorno, chave, codigo_empresa, situacao_nfe, tipo_consulta, serie, nnf, dhemi,
     cnpj_emitente, nome_emitente, valor_total, xml_download, cienciaoperacao_confirmada)
VALUES
    (8800, '51260322333444000190550010000088001000088001', 1, 'AUTORIZADA', 'NFE', '1', 88001,
     korva.agora(), '22333444000190', 'Fazenda Boa Vista', 15230.40, 'N', 'N'),
    (8801, '51260322333444000190550010000088011000088011', 1, 'AUTORIZADA', 'NFE', '1', 88011,
     korva.agora(), '22333444000190', 'Fazenda Boa Vista', 980.00, 'N', 'S'),
    (8802, '51260322333444000190550010000088021000088021', 1, 'AUTORIZADA', 'NFE', '1', 88021,
     korva.agora(), '22333444000190', 'Fazenda Boa Vista', 4410.75, 'S', 'S'),
    (8803, '51260322333444000190550010000088031000088031', 1, 'CANCELADA', 'NFE', '1', 88031,
     korva.agora(), '22333444000190', 'Fazenda Boa Vista', 120.00, 'N', 'N'),
    (8804, '51260366777888000103570010000088041000088041', 1, 'AUTORIZADA', 'CTE', '1', 88041,
     korva.agora(), '66777888000103', NULL, 2300.00, 'N', 'N')
ON CONFLICT (chave) DO NOTHING;

INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave, evento, data_evento, retorno)
VALUES
    (8800, '51260322333444000190550010000088011000088011', '2', korva.agora(), 'Evento registrado e vinculado a NF-e'),
    (8801, '51260322333444000190550010000088021000088021', '1', korva.agora(), 'Evento registrado e vinculado a NF-e')
ON CONFLICT (id_historico_manifesto) DO NOTHING;

INSERT INTO korva_ven.item_multicte (id_item_multicte, protocolo_integracao, cte_numero, cte_serie, cte_chave_acesso,
                                     cte_data_emissao, cte_situacao, cte_finalizado)
VALUES (8800, 8800, 88041, '1', '51260366777888000103570010000088041000088041', korva.agora(), 'A', 0)
ON CONFLICT (id_item_multicte) DO NOTHING;
