-- Manifests of the demo company in each situation the send, resolve, export
-- and e-mail act on: 1901 typed (its romaneio's invoices settled), 1902 in
-- processing, 1903 authorised with its XML, 1904 closed, 1905 cancelled;
-- the emitter's invoicing address receives the e-mail.
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, uf) VALUES
    (88190, 1, '11222333000181', 'Frigorífico Serra Azul Ltda', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (88190, 88190, 'FA', 'expedicao@serraazul.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;

INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento, situacao_mdfe, numero_mdfe, serie,
                            chave_acesso, forma_emissao, emitente_id_entidade, usuario_transmissao, data_autorizacao,
                            numero_protocolo, arquivo_mdfe, data_encerramento, numero_protocolo_encerramento,
                            usuario_encerramento, usuario_cancelamento, data_cancelamento, xml_cancelamento) VALUES
    (1901, 1, '58', 'D', 190, 1, '51240511222333000181580010000001901000019010', 1, 88190, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (1902, 1, '58', 'P', 191, 1, '51240511222333000181580010000001911000019110', 1, 88190, 'DEMO', NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (1903, 1, '58', 'A', 192, 1, '51240511222333000181580010000001921000019210', 1, 88190, 'DEMO',
     TIMESTAMP '2024-05-09 15:30:00', '951240000001903', '<mdfeProc versao="3.00"/>', NULL, NULL, NULL, NULL, NULL,
     NULL),
    (1904, 1, '58', 'E', 193, 1, '51240511222333000181580010000001931000019310', 1, 88190, 'DEMO',
     TIMESTAMP '2024-05-08 09:00:00', '951240000001904', '<mdfeProc versao="3.00"/>', TIMESTAMP '2024-05-09 18:00:00',
     '951240000009904', 'DEMO', NULL, NULL, NULL),
    (1905, 1, '58', 'C', 194, 1, '51240511222333000181580010000001941000019410', 1, 88190, 'DEMO',
     TIMESTAMP '2024-05-07 09:00:00', '951240000001905', '<mdfeProc versao="3.00"/>', NULL, NULL, NULL, 'DEMO',
     TIMESTAMP '2024-05-07 11:00:00', '<procCancMDFe versao="3.00"/>')
ON CONFLICT (id_mdfe) DO NOTHING;
