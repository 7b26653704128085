-- Cargo insurers on and off the web service, and CT-e the "Averbar Seguro"
-- buttons register with the demo insurer (korva-seguradora-demo): 98501
-- (number 985) authorised and carried by an MDF-e, 98502 (988) answered in
-- test mode, 98503 (989) refused, 98504 (986) cancelled after its
-- registration, 98505 (987) insured off the web service.

INSERT INTO korva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service,
                                  senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES
    (985, 'Seguradora de Cargas Web (demo)', 1, 'DEMO985', 'demo', 'defina-a-senha', 1, 30),
    (986, 'Seguradora de Cargas Papel (demo)', 0, NULL, NULL, NULL, 0, NULL)
ON CONFLICT (id_seguradora) DO NOTHING;

INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, tipo_cte, forma_emissao, data_emissao,
                           codigo_empresa, valor_total_carga, arquivo_cte, xml_cancelamento) VALUES
    (98501, 985, 1, 'A', 0, 1, CURRENT_DATE, 1, 45000.00, '<cteProc><CTe><infCte><ide><nCT>985</nCT></ide></infCte></CTe></cteProc>', NULL),
    (98502, 988, 1, 'A', 0, 1, CURRENT_DATE, 1, 12000.00, '<cteProc><CTe><infCte><ide><nCT>988</nCT></ide></infCte></CTe></cteProc>', NULL),
    (98503, 989, 1, 'A', 0, 1, CURRENT_DATE, 1, 990000.00, '<cteProc><CTe><infCte><ide><nCT>989</nCT></ide></infCte></CTe></cteProc>', NULL),
    (98504, 986, 1, 'C', 0, 1, CURRENT_DATE, 1, 8000.00, '<cteProc><CTe><infCte><ide><nCT>986</nCT></ide></infCte></CTe></cteProc>',
     '<procEventoCTe><eventoCTe><infEvento><nCT>986</nCT><descEvento>Cancelamento</descEvento></infEvento></eventoCTe></procEventoCTe>'),
    (98505, 987, 1, 'A', 0, 1, CURRENT_DATE, 1, 5000.00, '<cteProc><CTe><infCte><ide><nCT>987</nCT></ide></infCte></CTe></cteProc>', NULL)
ON CONFLICT (id_cte) DO NOTHING;

INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao,
                                  origem_averbacao, numero_averbacao, xml_retorno_averbacao) VALUES
    (98501, 98501, 985, 4, NULL, NULL, NULL, NULL),
    (98502, 98502, 985, 4, NULL, NULL, NULL, NULL),
    (98503, 98503, 985, 4, NULL, NULL, NULL, NULL),
    (98504, 98504, 985, 4, 'A', 'A', 'PROT986', '<RETORNO><AVERBADO><NUMDOC>986</NUMDOC></AVERBADO></RETORNO>'),
    (98505, 98505, 986, 4, NULL, NULL, NULL, NULL)
ON CONFLICT (id_cte_seguro) DO NOTHING;

-- CT-e documents (model 1) unloaded in Cuiabá.
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, modelo_tipo, municipio_descarregamento_id)
VALUES (98501, 98501, 98501, 1, 5103403), (98504, 98504, 98504, 1, 5103403)
ON CONFLICT (id_mdfe_documento) DO NOTHING;
INSERT INTO korva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (98501, 98501), (98504, 98504)
ON CONFLICT (id_mdfe_seguro) DO NOTHING;
INSERT INTO korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
VALUES (98504, 98504, 'PROT986')
ON CONFLICT (id_mdfe_seguro_averbacao) DO NOTHING;
