-- Parameters of the sales side per company (NF-e use and series).
CREATE TABLE korva_ven.parametros (
    codigo_empresa                  numeric PRIMARY KEY,
    -- The series of the company's NFS-e.
    serie_nfse                      varchar(5),
    -- How much above the order's value a card pre-authorisation asks, in percent.
    perc_pre_autorizacao            numeric(7,2),
    -- 'EN': the entry flow checks the physical reception.
    fluxo_entrada                   varchar(2),
    utiliza_nfe                     numeric(1),
    -- 1 production, 2 homologation.
    identificacao_ambiente_nfe      numeric(1),
    tipo_emissor                    numeric(1),
    ativar_integracao_multi_cte     numeric(1),
    serie_materia_prima             varchar(5),
    especie_materia_prima           varchar(10),
    serie_devolucao_saida           varchar(5),
    especie_devolucao_saida         varchar(10),
    serie_nfe_ent_produtor_rural    varchar(5),
    especie_nfe_ent_produtor_rural  varchar(10),
    -- 1: the company numbers its own notes in the raw-material series.
    controla_numeracao_nota         numeric(1),
    -- The species and series of the company's own invoice numbering, and
    -- which invoices its pre-printed form marks as entries (2 or 3: marked).
    especie                         varchar(10),
    serie                           varchar(5),
    imprime_tipo_nota               numeric(1),
    fechamento_frete_faturamento    numeric(1),
    -- Layout of the NF-e ('3.10', '4.00').
    versao_xml_nfe                  varchar(10),
    -- The NF-e text-file emitter: its folder, the web emitter and the conference print.
    pasta_destino_nfe               varchar(255),
    ip_nfe                          varchar(60),
    porta_nfe                       varchar(10),
    imprime_danfe_conferencia       numeric(1),
    formato_impressao_danfe         numeric(1),
    versao_processo_emissao_nfe     varchar(20),
    exibe_valor_frete_nfe           numeric(1) DEFAULT 1,
    exibe_peso_nfe_entrada          numeric(1) DEFAULT 1,
    exibe_peso_nfe_saida            numeric(1) DEFAULT 1,
    imprime_icms_frete_nota         numeric(1) DEFAULT 0,
    aliquota_icms_frete             numeric(7,2),
    utiliza_selo_fiscal             numeric(1) DEFAULT 0,
    -- Above 0: a weight loss of a returned sale is checked against the reception.
    limite_quebra_peso              numeric(15,4),
    -- 1: a manual title of a returned sale takes the commercial agreement's discount.
    gera_desc_tit_acordo_comercial  numeric(1) DEFAULT 0,
    -- Entry categories, account and cost object of the Multi CT-e import.
    multicte_categoria              numeric,
    multicte_comp_categoria         numeric,
    multicte_conta_contabil         varchar(30),
    multicte_objeto_custo           numeric,
    -- 0: the FS-DA contingency is refused (empty allows it).
    permite_contigencia_fsda        numeric(1),
    utiliza_monitoramento_viagem    numeric(1),
    integra_safe_trace              numeric(1),
    -- Document template of the load lists' commitment term.
    id_documento_termo_compromisso  numeric,
    -- Boletos of the company.
    valor_minimo_boleto            numeric(15,2),
    taxa_adicional                 numeric(15,2),
    desconto_abatimento_boleto     numeric(1) DEFAULT 0,
    -- The collection instruction that withdraws a title from the bank.
    codigo_instrucao_cancelamento  numeric,
    -- 'F': the company issues as an individual (series 920 to 969).
    tipo_pessoa varchar(1),
    nao_enviar_transp_op_intermun numeric(1),
    -- Follow-up comments: 1 lets a user delete own comments; 1 lets the
    -- collection users delete anyone's.
    bo_permite_usuario_excluir numeric(1),
    bo_permite_outros_excluir numeric(1),
    -- Trip monitoring: 'T' or 'X' monitoring services, 'P' route planner;
    -- the API key of each provider and the default risk plan.
    layout_integracao varchar(1),
    id_api_carga_pathfind numeric,
    id_api_carga_trafegus numeric,
    codigo_pgr_padrao numeric,
    id_api_ravex numeric,
    id_empresa_ravex numeric,
    id_embarcador_ravex numeric,
    -- The freight modality a load list from the route planner gets.
    frete_padrao varchar(1),
    -- The kind that offsets titles receivable against titles payable of a return.
    tipo_baixa_compen_dev_receber numeric,
    -- The service-contract model of a subcontracted trip's CT-e.
    id_modelo_documento_contrato numeric,
    -- Traceability remittance: endpoint and credentials of the service, the
    -- address that receives failure notices (and travels in each order) and
    -- the ready text of that notice.
    url_safe_trace                  varchar(250),
    usuario_safe_trace              varchar(100),
    senha_safe_trace                varchar(100),
    destinatario_safe_trace         varchar(250),
    id_auto_texto_safe_trace        numeric,
    host_safe_trace                 varchar(250),
    -- The layout-"R" monitoring service (SOAP).
    web_service_url                 varchar(250),
    web_service_usuario             varchar(100),
    web_service_senha               varchar(100),
    codigo_cancelamento             varchar(20),
    temperatura_minima              numeric,
    temperatura_maxima              numeric,
    tipo_monitoramento              varchar(20),
    -- the return order's
    sq_pedido varchar(60),
    filtro_categoria_pedido numeric(1),
    filtro_digitacao_pedido varchar(1),
    tabela_preco_descentralizada numeric(1),
    habilita_criterio_faturamento numeric(1),
    -- 1: an e-document withdrawal needs a closed physical reception; 1: the
    -- company's receptions are made automatically.
    exige_recepcao_cancelamento numeric(1) DEFAULT 0,
    realiza_recepcao_auto       numeric(1) DEFAULT 0,
    -- The ready text (process 7) of the customers' expedition file mail.
    id_auto_texto_exped_fat_email numeric,
    -- Delivery receipts: 1 lists the orders' traceability lots; 1 adds the payment receipt.
    imp_rastreab_comprov_entrega numeric(1) DEFAULT 0,
    imprime_recibo_pgto_entrega numeric(1) DEFAULT 0,
    -- carrier parameters: 1 = its freight letters print without the emitter's header unless a CIOT is registered
    sequencial_transportadora      numeric,
    retirar_cabecalho_carta_frete  numeric(1) DEFAULT 0,
    -- E-document print: 1 prints a cancelled invoice locally with the cancelled stamp;
    -- 1 fetches the invoices' PDF files and prints them instead of the manager's printer.
    nfe_tarja_cancelada numeric(1) DEFAULT 0,
    imprime_documento_pdf numeric(1) DEFAULT 0,
    -- Transit guides and sanitary certificates: 1 prints the company's own
    -- data; series, degrees and copies proposed; 1 asks for the SIF number.
    imprime_dados_certificado numeric(1),
    serie_certificado         varchar(5),
    graus_certificado         numeric,
    vias_certificado          numeric,
    informar_numero_sif       numeric(1)
);
