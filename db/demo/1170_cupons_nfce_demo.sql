-- Point-of-sale coupons for the coupon operations (driven by the point of
-- sale, outside the system): company 1's NFC-e settings aimed at the demo's
-- stand-in manager, two tills (PDV 1170 in normal issue, 1171 with its own
-- offline-contingency reason) and coupons typed (D), in processing (P),
-- authorised (A) and ignored (I).
INSERT INTO korva_pdv.empresa (codigo_empresa, cgc) VALUES (1, '11.222.333/0001-81')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_serie_scan, edoc_motivos_contingencia, edoc_delimitador, versao_xml_nfce,
                                  versao_xml, impressoras_edoc) VALUES
    (1, 'admin', '127.0.0.1', '18780', 'demo', 'defina-a-senha', '900',
     'Falha de comunicação com a SEFAZ;Sem acesso à internet', '|', '4.00', '4.00', 'Caixa 1;Caixa 2')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '1')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao, serie_nota,
                           contingencia_forma, tipo_emissao_contingencia, contingencia_motivo) VALUES
    (1170, 1, 'Caixa 1', 1, '1', NULL, NULL, NULL),
    (1171, 1, 'Caixa 2', 1, '2', 'OFFLINE', 9, 'Queda do link da loja')
ON CONFLICT (sequencial_pdv) DO NOTHING;
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, numero_protocolo, data_autorizacao, criacao_user,
                             situacao_cupom_ignorado) VALUES
    (1170, 1, 1170, 1170, 'D', '51240511222333000181650010000011701000011701', 1, korva.agora(), NULL, NULL,
     'SUPERVISOR', 'N'),
    (1171, 1, 1170, 1171, 'P', '51240511222333000181650010000011711000011711', 1, korva.agora(), NULL, NULL,
     'SUPERVISOR', 'N'),
    (1172, 1, 1171, 1172, 'A', '51240511222333000181650020000011721000011721', 1, korva.agora(), '151240000011720',
     korva.agora(), 'SUPERVISOR', 'N'),
    (1173, 1, 1171, 1173, 'I', '51240511222333000181650020000011739000011731', 9, korva.agora(), NULL, NULL,
     'SUPERVISOR', 'N'),
    (1174, 1, 1171, 1174, 'D', '51240511222333000181650020000011749000011741', 9, korva.agora(), NULL, NULL,
     'SUPERVISOR', 'N')
ON CONFLICT (id_cupom) DO NOTHING;
